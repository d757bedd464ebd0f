#pragma once

#include <QPushButton>

namespace sorvane {

class LocaleService;

// "ES" / "EN": switches the interface language.
class LanguageToggle : public QPushButton
{
    Q_OBJECT
public:
    explicit LanguageToggle(LocaleService &locale, QWidget *parent = nullptr);

private:
    void refresh();
    LocaleService &m_locale;
};

} // namespace sorvane
