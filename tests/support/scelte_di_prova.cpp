// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/scelte_di_prova.h"

#include <QFile>
#include <QSettings>

namespace schede::test {

QString FileDelleScelte() {
    // The QSettings object is a temporary, built only to ask which path it would use.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("schede"),
                     QStringLiteral("schede"))
        .fileName();
}

// With no file there, remove returns false, which is ignored.
void DimenticaScelte() { QFile::remove(FileDelleScelte()); }

}  // namespace schede::test
