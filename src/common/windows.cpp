#include "common/windows.h"

#include <QGuiApplication>
#include <QWidget>

namespace qelvan {

Windows::Windows(Interaction& ui) : ui_(ui) {}

Windows::~Windows() {
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
        delete *it;
}

void Windows::add(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

QWidget* Windows::find(const QString& name) const {
    for (QWidget* w : created_)
        if (w->objectName() == name) return w;
    return nullptr;
}

QWidget* Windows::show(const QString& name) {
    QWidget* w = find(name);
    if (!w) {
        auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        w = it->second(*this);
        w->setObjectName(name);
        created_.push_back(w);
    }
    w->show();
    // Brings a window that was already shown to the front (not needed without a screen).
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    return w;
}

void Windows::switchTo(QWidget* from, const QString& to) {
    // A window that this build does not have yet leaves the current one in place.
    if (!find(to) && factories_.find(to) == factories_.end()) return;
    if (from) from->hide();
    show(to);
}

void Windows::endProgram() {
    if (ended_) return;
    ended_ = true;
    for (QWidget* w : created_)
        w->hide();
    emit programEnded();
}

} // namespace qelvan
