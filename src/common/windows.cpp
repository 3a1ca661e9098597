/*
 * Keeps a factory per window name and creates each window lazily through get, which names it,
 * records it in creation order and emits windowCreated. show and switchTo go through get.
 * requestEnd asks mayEnd before endProgram, which hides every created window once.
 */
#include "common/windows.h"

#include <QGuiApplication>
#include <QWidget>
#include <stdexcept>

namespace qelvan {

Windows::Windows(Interaction& ui) : ui_(ui) {}

// Created windows are deleted newest first, the reverse of their creation.
Windows::~Windows() {
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
        delete *it;
}

void Windows::add(const QString& name, Factory factory) {
    // Adding a name again replaces its factory, but a window already created under that name stays
    // as it is.
    factories_[name] = std::move(factory);
}

bool Windows::has(const QString& name) const {
    return factories_.find(name) != factories_.end();
}

QStringList Windows::names() const {
    QStringList all;
    for (const auto& [name, factory] : factories_)
        all << name;
    return all;
}

QWidget* Windows::find(const QString& name) const {
    for (QWidget* w : created_)
        if (w->objectName() == name) return w;
    return nullptr;
}

QWidget* Windows::get(const QString& name) {
    if (QWidget* w = find(name)) return w;
    auto it = factories_.find(name);
    if (it == factories_.end())
        throw std::logic_error("no window is known as " + name.toStdString());
    QWidget* w = it->second(*this);
    w->setObjectName(name);
    created_.push_back(w);
    emit windowCreated(w);
    return w;
}

QWidget* Windows::show(const QString& name) {
    QWidget* w = get(name);
    w->show();
    // Brings a window that was already shown to the front (not needed without a screen).
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    return w;
}

void Windows::switchTo(QWidget* from, const QString& to) {
    // The name is checked before hiding, so an unknown name leaves `from` on screen.
    if (!has(to)) throw std::logic_error("no window is known as " + to.toStdString());
    if (from) from->hide();
    show(to);
}

bool Windows::requestEnd() {
    if (ended_) return true;
    if (mayEnd && !mayEnd()) return false;
    endProgram();
    return true;
}

void Windows::endProgram() {
    // Once ended, later calls do nothing, so programEnded is emitted only once.
    if (ended_) return;
    ended_ = true;
    for (QWidget* w : created_)
        w->hide();
    emit programEnded();
}

} // namespace qelvan
