// Draws 10,000 EAN-13 labels into a PDF the way a label batch does, and prints how many bar
// codes per second that takes and how many PDF bytes each one costs.

#include "plataforma/relatorio/BarcodeCache.h"
#include "plataforma/relatorio/pdf/Device.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

constexpr int labels = 10000;
constexpr int columns = 4;
constexpr int rows = 11;
constexpr QSizeF label(50, 25);

struct Figures {
    double perSecond;
    double bytesPerLabel;
};

// Labels are laid out on A4 pages; copies of one product follow each other, as in a batch.
Figures run(const QString& path, int copies) {
    QElapsedTimer timer;
    timer.start();
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    pdf::Device writer(a4, 1200, u"Etiquetas"_s, u"Etiquetas"_s);
    QPainter painter(&writer);
    painter.scale(1200 / 25.4, 1200 / 25.4);
    BarcodeCache cache;
    BarcodeRequest request{
        u"bcEAN_13"_s, QString(), 0.33, {38.1, 17.463}, QFont(u"Courier New"_s, 8)};
    for (int i = 0; i < labels; ++i) {
        const int slot = i % (columns * rows);
        if (i > 0 && slot == 0)
            writer.newPage();
        request.data = u"7891%1"_s.arg(i / copies, 8, 10, QChar(u'0'));
        const QPointF at(5 + slot % columns * label.width(), 10 + slot / columns * label.height());
        cache.barcode(request).draw(painter, at);
    }
    painter.end();
    const QByteArray bytes = writer.finish();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    const double seconds = timer.nsecsElapsed() / 1e9;
    return {labels / seconds, double(bytes.size()) / labels};
}

// The best of a few runs: other work on the machine only ever slows a run down.
Figures best(const QString& path, int copies) {
    Figures figures = run(path, copies);
    for (int i = 1; i < 5; ++i)
        figures.perSecond = std::max(figures.perSecond, run(path, copies).perSecond);
    return figures;
}

void report(const char* title, const Figures& figures) {
    std::printf("%-36s %10.0f bar codes/s %8.0f bytes/bar code\n", title, figures.perSecond,
                figures.bytesPerLabel);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    report("EAN-13, 100 products x 100 copies", best(dir.filePath(u"copies.pdf"_s), 100));
    report("EAN-13, 10000 different products", best(dir.filePath(u"distinct.pdf"_s), 1));
    return 0;
}
