#pragma once

#include <QWidget>

class QTimer;
class QVBoxLayout;
class QPropertyAnimation;

namespace sorvane {

struct AppContext;

// The loading screen: the breeder's logo and name, the product's mark and the
// version, fading in. After 2.8 s or the first tap it asks to hand over to the
// navigation shell, once.
class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 800;
    static constexpr int kHandOverMs = 2800;
    static QString versionText();

    // handOverMs is the delay before the automatic hand-over.
    explicit SplashScreen(AppContext &context, int handOverMs = kHandOverMs, QWidget *parent = nullptr);
    void goToMain();

signals:
    void finished();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void build();
    void addOptionalFileNotice(QVBoxLayout *layout, QWidget *column);

    AppContext &m_context;
    QTimer *m_timer = nullptr;
    QPropertyAnimation *m_fade = nullptr;
    bool m_handedOver = false;
};

} // namespace sorvane
