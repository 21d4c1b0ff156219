#pragma once
// The help page table against one program's real windows: every window given has its own page
// (except those named as answering with the start page), and every row of the table whose class
// lies in one of the program's namespaces names one of those windows, so a renamed or removed
// window cannot silently fall back to the start page.
#include <QMetaObject>
#include <QStringList>
#include <initializer_list>

void sprawdzOknaPomocy(std::initializer_list<const QMetaObject*> okna,
                       const QStringList& przestrzenie,
                       std::initializer_list<const QMetaObject*> zeStronaStartowa = {});
