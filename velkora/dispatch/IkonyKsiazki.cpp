/*
 * Maps a speed-button number from 1 to 7 to a standard icon of the given style; any other number
 * gives an empty icon.
 */
#include "IkonyKsiazki.h"

#include <QStyle>
#include <array>

namespace velkora::ksiazka {

QIcon ikonaPrzycisku(int n, const QStyle* styl)
{
    static constexpr std::array<QStyle::StandardPixmap, 7> kObrazki = {
        QStyle::SP_FileDialogNewFolder, QStyle::SP_DialogDiscardButton,
        QStyle::SP_TrashIcon,           QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DialogSaveButton,    QStyle::SP_DialogOpenButton,
        QStyle::SP_MessageBoxQuestion};
    // n counts from 1, so button 1 takes element 0 of the table.
    return n >= 1 && n <= 7 ? styl->standardIcon(kObrazki[n - 1]) : QIcon();
}

} // namespace velkora::ksiazka
