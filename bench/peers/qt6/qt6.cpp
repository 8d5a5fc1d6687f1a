// Three lists of the 54 vegetables in Qt 6 widgets: a 640 x 480 window with three QListWidgets
// side by side. With --exit-after-first-frame it ends as soon as its first frame has been
// painted, flushed to the window and taken by the window system.
#include "vegetables/ref_tables.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMetaObject>
#include <QWidget>
#include <cstring>
#include <unistd.h>

namespace {

class Window : public QWidget {
  public:
    explicit Window(bool exit_after_first_frame) : m_exit_after_first_frame(exit_after_first_frame) {
        setWindowTitle("Vegetables");
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(10);
        for (int b = 0; b < 3; ++b) {
            auto* list = new QListWidget(this);
            for (int i = 0; i < cVegName; ++i)
                list->addItem(QString::fromLatin1(szVegName[i]));
            row->addWidget(list);
        }
        resize(640, 480);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (!m_exit_after_first_frame || m_exit_queued) return;
        // The lists paint after this and the backing store is flushed at the end of the same
        // pass; a queued call runs once it is done.
        m_exit_queued = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                QGuiApplication::sync();
                _exit(0);
            },
            Qt::QueuedConnection);
    }

  private:
    bool m_exit_after_first_frame;
    bool m_exit_queued { false };
};

} // namespace

int main(int argc, char** argv) {
    bool exit_after_first_frame = argc > 1 && std::strcmp(argv[1], "--exit-after-first-frame") == 0;
    QApplication app(argc, argv);
    Window window(exit_after_first_frame);
    window.show();
    return app.exec();
}
