/*
 * Checks the help page table against one program's windows in both directions. First, each given
 * window must map to a page other than the start page, unless it is listed in zeStronaStartowa.
 * Second, each table row whose class name starts with one of the given prefixes must name a window
 * in the given list.
 */
#include "OknaPomocy.h"

#include "core/Pomoc.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

void sprawdzOknaPomocy(std::initializer_list<const QMetaObject*> okna,
                       const QStringList& przestrzenie,
                       std::initializer_list<const QMetaObject*> zeStronaStartowa)
{
    QSet<QString> klasy;
    for (const QMetaObject* m : okna) {
        const QString klasa = QString::fromLatin1(m->className());
        klasy << klasa;
        // Windows are matched by their QMetaObject pointer, not by name.
        if (std::find(zeStronaStartowa.begin(), zeStronaStartowa.end(), m) ==
            zeStronaStartowa.end()) {
            EXPECT_NE(core::stronaPomocy(klasa), core::kStronaStartowa) << m->className();
        }
    }
    for (const core::StronaOkna& s : core::stronyOkien()) {
        const QString klasa = QString::fromLatin1(s.okno);
        // The match is a plain prefix test on the full class name.
        const bool nasza = std::any_of(przestrzenie.begin(), przestrzenie.end(),
                                       [&](const QString& p) { return klasa.startsWith(p); });
        if (nasza) {
            EXPECT_TRUE(klasy.contains(klasa)) << s.okno;
        }
    }
}
