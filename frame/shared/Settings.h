#pragma once
// The settings store (one REG_SZ value per setting under the suite's per-user
// key) and its mirror (the per-user application settings the companion
// programs read).

#include <QString>
#include <QVariant>

#include "common/RegistryValue.h"

// "Software\Marlowen Software\Tessarin 97\CurrentVersion"
extern const QString kSettingsKey;
// "Software\Marlowen Software\Tessarin 97\Tags\"
extern const QString kTagOverridesKey;

// The stored text of `key` in `section`; `defaultValue` (as text) when the
// stored text is empty.  `app` is accepted and ignored.
QString ReadSetting(const QString& app, const QString& section, const QString& key,
                    const QVariant& defaultValue = QString());

// Stores `value` as text (an empty text as a single blank) and copies it,
// unchanged, into the mirror under `app`.  False only when the value cannot be
// turned into text; a failed store write is not reported.
bool WriteSetting(const QString& app, const QString& section, const QString& key,
                  const QVariant& value);
