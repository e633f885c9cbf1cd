/*
 * Copies the source widget's logical and physical resolution and its pixel ratio into members, so
 * that metric answers those queries without asking the widget. Size, millimetre, colour and depth
 * queries are still passed to the widget each time. The constructor refreshes once, replacing the
 * defaults of 96 dpi and ratio 1 before the first query.
 */
#include "ui/editors/textlayoutdevice.h"

#include <QWidget>

TextLayoutDevice::TextLayoutDevice(const QWidget *source) : m_source(source)
{
    refresh();
}

bool TextLayoutDevice::refresh()
{
    const int dpiX = m_source->logicalDpiX();
    const int dpiY = m_source->logicalDpiY();
    // The comparison runs before the members are overwritten, so on the first call it is made
    // against the 96 dpi defaults.
    const bool changed = dpiX != m_dpiX || dpiY != m_dpiY;
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    m_physicalDpiX = m_source->physicalDpiX();
    m_physicalDpiY = m_source->physicalDpiY();
    m_pixelRatio = m_source->devicePixelRatioF();
    return changed;
}

int TextLayoutDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDpiX: return m_dpiX;
    case PdmDpiY: return m_dpiY;
    case PdmPhysicalDpiX: return m_physicalDpiX;
    case PdmPhysicalDpiY: return m_physicalDpiY;
    // The plain ratio is rounded, for example 1.5 becomes 2. The scaled form multiplies first, so
    // a fractional ratio keeps its precision.
    case PdmDevicePixelRatio: return qRound(m_pixelRatio);
    case PdmDevicePixelRatioScaled: return qRound(m_pixelRatio * devicePixelRatioFScale());
    case PdmWidth: return m_source->width();
    case PdmHeight: return m_source->height();
    case PdmWidthMM: return m_source->widthMM();
    case PdmHeightMM: return m_source->heightMM();
    case PdmNumColors: return m_source->colorCount();
    case PdmDepth: return m_source->depth();
    }
    return QPaintDevice::metric(metric);
}
