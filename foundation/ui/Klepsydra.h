#pragma once
// The busy cursor for the life of an operation, restored on every way out (or earlier, by
// zwolnij, before a question is asked).
#include <QCursor>
#include <QGuiApplication>
#include <utility>

namespace ui {

class Klepsydra {
public:
    Klepsydra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Klepsydra() { zwolnij(); }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
    void zwolnij()
    {
        if (std::exchange(aktywna_, false))
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool aktywna_ = true;
};

} // namespace ui
