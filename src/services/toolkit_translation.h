#pragma once

#include "l10n/language.h"

#include <QObject>
#include <QTranslator>

namespace sorvane {

// Keeps the texts of the toolkit's own controls (context menus of text fields,
// standard buttons) in the interface language, when the toolkit's translations
// are installed; otherwise they stay as the toolkit has them.
class ToolkitTranslation : public QObject
{
    Q_OBJECT
public:
    explicit ToolkitTranslation(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    ~ToolkitTranslation() override;
    // Returns whether a translation for the language was found and installed.
    bool apply(Language language);

private:
    QTranslator *m_translator = nullptr;
};

} // namespace sorvane
