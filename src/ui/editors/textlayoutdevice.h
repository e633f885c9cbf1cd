#pragma once

#include <QPaintDevice>

class QWidget;

// The device a text editor's document is laid out for. At each keystroke Qt's layout moves
// every later line of the text down or up and asks its device for the logical resolution for
// each of them; a widget answers by walking up through all its parents to the window's screen,
// which in a long text costs more than the typing itself. This device answers from the
// widget's values read once, and read again whenever the widget may have changed screens.
class TextLayoutDevice : public QPaintDevice
{
public:
    explicit TextLayoutDevice(const QWidget *source);

    // Reads the widget's values again; true when the resolution changed, so that the text must
    // be laid out again.
    bool refresh();
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const QWidget *m_source;
    int m_dpiX = 96;
    int m_dpiY = 96;
    int m_physicalDpiX = 96;
    int m_physicalDpiY = 96;
    qreal m_pixelRatio = 1;
};
