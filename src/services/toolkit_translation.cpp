/*
 * Swaps the Qt base translator for one in the requested language, keeping at most one of its own
 * installed.
 */
#include "services/toolkit_translation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>

namespace sorvane {

ToolkitTranslation::~ToolkitTranslation()
{
    // Only uninstalled here; as a child of this object, the translator is deleted with it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

bool ToolkitTranslation::apply(Language language)
{
    // The old translator goes first, so a failed load leaves m_translator null rather than keeping
    // the previous language.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    auto *translator = new QTranslator(this);
    const QString name = language == Language::en ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_es");
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qDebug().noquote() << "[l10n] no toolkit translation" << name;
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    m_translator = translator;
    return true;
}

} // namespace sorvane
