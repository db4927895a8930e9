/*
 * Stands in for an icon that is costly to load: painting, measuring and naming all go through
 * Icon(), which calls the loader on first use and keeps the result for later calls.
 */
#include "app/shell/CDeferredIconEngine.h"

CDeferredIconEngine::CDeferredIconEngine(std::function<QIcon()> load) : m_load(std::move(load)) {}

// The separate flag, rather than a test for a null icon, keeps a loader that returned an empty
// icon from being run again.
const QIcon& CDeferredIconEngine::Icon() {
    if (!m_loaded) {
        m_icon = m_load();
        m_loaded = true;
    }
    return m_icon;
}

void CDeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap CDeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Icon().pixmap(size, mode, state);
}

QPixmap CDeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                          qreal scale) {
    return Icon().pixmap(size, scale, mode, state);
}

QSize CDeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Icon().actualSize(size, mode, state);
}

QList<QSize> CDeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return Icon().availableSizes(mode, state);
}

QString CDeferredIconEngine::iconName() {
    return Icon().name();
}

// A copy made before loading runs the loader for itself when needed; one made afterwards takes
// over the loaded icon.
QIconEngine* CDeferredIconEngine::clone() const {
    auto* copy = new CDeferredIconEngine(m_load);
    copy->m_icon = m_icon;
    copy->m_loaded = m_loaded;
    return copy;
}
