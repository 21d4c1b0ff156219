#include "KatalogTestowy.h"

#include "core/KatalogDanych.h"

#include <QDir>

KatalogTestowy::KatalogTestowy()
{
    katalog_ = tmp_.path() + '/';
    QDir().mkpath(katalog_ + "Bazy");
    QDir().mkpath(katalog_ + "Config");
    core::ustawKatalogDanych(katalog_);
}

QString KatalogTestowy::sciezka(const QString& wzgledna) const { return katalog_ + wzgledna; }
