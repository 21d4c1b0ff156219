#pragma once
// Scripted stand-in for the person at the suite's own modal windows: each shown window is
// handed to the next queued step; a window with no step queued fails the test.
#include "ui/Dialogi.h"

#include <QDialog>
#include <deque>
#include <gtest/gtest.h>

class DialogiSkrypt {
public:
    DialogiSkrypt()
    {
        poprzednia_ = ui::ustawObslugeDialogow([this](QDialog& d) {
            if (kroki_.empty()) {
                ADD_FAILURE() << "unexpected window " << qPrintable(d.windowTitle());
                return int(QDialog::Rejected);
            }
            auto krok = std::move(kroki_.front());
            kroki_.pop_front();
            tytuly_ << d.windowTitle();
            krok(d);
            return d.result();
        });
    }
    ~DialogiSkrypt()
    {
        ui::ustawObslugeDialogow(poprzednia_);
        EXPECT_TRUE(kroki_.empty()) << kroki_.size() << " window step(s) left unused";
    }

    // The next window shown is handed to `krok`, typed as the window class T.
    template <class T> void potem(std::function<void(T&)> krok)
    {
        kroki_.push_back([krok](QDialog& d) {
            T* okno = qobject_cast<T*>(&d);
            ASSERT_NE(okno, nullptr) << "another window: " << qPrintable(d.windowTitle());
            krok(*okno);
        });
    }
    const QStringList& tytuly() const { return tytuly_; }

private:
    std::deque<std::function<void(QDialog&)>> kroki_;
    ui::ObslugaDialogu poprzednia_;
    QStringList tytuly_;
};
