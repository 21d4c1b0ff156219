#pragma once
// Renames done one after another and undone in reverse when a later step fails, so that every
// file or folder ends either where it was or where it was meant to go.
#include <QString>
#include <utility>
#include <vector>

namespace core {

class Przeniesienia {
public:
    Przeniesienia() = default;
    Przeniesienia(const Przeniesienia&) = delete;
    Przeniesienia& operator=(const Przeniesienia&) = delete;
    // Unless zatwierdz() was called, what was moved goes back.
    ~Przeniesienia() { cofnij(); }

    // False, with nothing moved, when the rename fails.
    bool przenies(const QString& z, const QString& dokad);
    // Every rename done so far undone, the last first.
    void cofnij();
    // The renames stay.
    void zatwierdz() { zrobione_.clear(); }

private:
    std::vector<std::pair<QString, QString>> zrobione_;
};

} // namespace core
