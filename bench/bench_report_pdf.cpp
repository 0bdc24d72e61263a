// Prints label batches of two built-in gondola templates to PDF the way the label program does, and
// shows labels per second, PDF bytes per page and the process's peak memory; then the processor
// time per label of template 9 at 10,000 and 100,000 labels of distinct products, against the
// goal for each.

#include "modelos/SalvarModelo.h"
#include "plataforma/AllocatorTuning.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/Report.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

using namespace plataforma::relatorio;
using plataforma::Money;
using namespace Qt::StringLiterals;

namespace {

constexpr int Labels = 10000;
constexpr int LargestBatch = 100000;
const QString PipelineName = u"Selecionados"_s;

QString ean(int product) {
    const QString digits = u"789%1"_s.arg(product, 9, 10, QChar(u'0'));
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += (digits[i].unicode() - u'0') * (i % 2 ? 3 : 1);
    return digits + QChar(u'0' + (10 - sum % 10) % 10);
}

// A label batch: each product's copies next to each other.
void fill(plataforma::MemTable& table, int copies, int labels = Labels) {
    static const char* const names[] = {
        "DIPIRONA SODICA 500MG 10 COMPRIMIDOS", "PARACETAMOL 750MG", "SHAMPOO ANTICASPA 200ML",
        "VITAMINA C EFERVESCENTE 1G 10 COMPRIMIDOS", "ESCOVA DENTAL MACIA"};
    table.close();
    table.open();
    for (int i = 0; i < labels; ++i) {
        const int product = i / copies;
        table.append();
        table.setString("CBARRAS", ean(product));
        table.setString("CDESCRICAO",
                        u"%1 %2"_s.arg(QLatin1StringView(names[product % 5])).arg(product));
        table.setFloat("CPRECO", 3.5 + product % 400 * 0.25);
        table.setFloat("CPRECOPRAT", 2.99 + product % 300 * 0.5);
        table.post();
    }
}

struct Figures {
    double perSecond = 0;    // labels per second of elapsed time
    double perCpuSecond = 0; // labels per second of processor time
    int pages = 0;
    double bytesPerPage = 0;
};

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// The best of some runs: other work on the machine only ever slows a run down. Processor time
// shows the engine's own cost when the machine is busy with something else.
Figures measure(Report& report, const QString& path, int labels = Labels, int runs = 3) {
    Figures best;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = cpuSeconds();
        const RunSummary summary = writePdf(report, path);
        const double cpu = cpuSeconds() - cpuStart;
        best.perSecond = std::max(best.perSecond, labels / (timer.nsecsElapsed() / 1e9));
        best.perCpuSecond = std::max(best.perCpuSecond, labels / cpu);
        best.pages = summary.pages;
        best.bytesPerPage = double(QFileInfo(path).size()) / summary.pages;
    }
    return best;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor milliseconds per label of a batch of distinct products, each label with its own bar
// code, so that no cache spares any work; one run at the largest size, which takes seconds.
void printGoals(Report& report, plataforma::MemTable& table, const QString& path) {
    const std::pair<int, double> goals[] = {{Labels, 0.038}, {LargestBatch, 0.052}};
    std::printf("\n%-34s %12s %8s %8s\n", "template 9, distinct products", "CPU ms/label", "CPU s",
                "goal");
    for (const auto& [labels, goal] : goals) {
        fill(table, 1, labels);
        const Figures figures = measure(report, path, labels, labels > Labels ? 1 : 3);
        const double perLabel = 1000 / figures.perCpuSecond;
        std::printf("%-34s %12.4f %8.2f %8s  %s\n", qPrintable(u"%1 labels"_s.arg(labels)),
                    perLabel, perLabel * labels / 1000, qPrintable(u"<= %1"_s.arg(goal)),
                    perLabel <= goal ? "met" : "not met");
    }
}

} // namespace

int main(int argc, char** argv) {
    plataforma::keepFreedMemoryForReuse();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    plataforma::MemTable table;
    table.addField("CBARRAS", plataforma::FieldType::Text, 13);
    table.addField("CDESCRICAO", plataforma::FieldType::Text, 60);
    table.addField("CPRECO", plataforma::FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
    table.addField("CPRECOPRAT", plataforma::FieldType::Money)
        .setDisplayFormat(u"###,###,##0.00"_s);
    MemTablePipeline pipeline(PipelineName, table);
    PipelineRegistry pipelines;
    pipelines.add(pipeline);

    // The built-in templates 9 (three columns of eight gondola labels: frame, description,
    // price, EAN-13) and 20 (seven columns of eighteen: description, price, EAN-13), as the
    // operator opens them after exporting them.
    const auto open = [&](Report& report, int id) {
        const QString file = dir.filePath(u"modelo.rtm"_s);
        modelos::SalvarModelo(id, file);
        report.loadFromFile(file);
        report.setPipelines(&pipelines);
        // As the label program has it, so that every label's prices are checked too.
        report.setLabelRules({.codeField = {},
                              .descriptionField = u"CDESCRICAO"_s,
                              .priceFields = {u"CPRECO"_s, u"CPRECOPRAT"_s},
                              .noPrice = Money::fromUnits(99999999900)});
    };
    const QString pdf = dir.filePath(u"etiquetas.pdf"_s);
    const std::pair<const char*, int> layouts[] = {{"3 x 8 A4", 9}, {"7 x 18 A4", 20}};
    std::printf("%-10s %-22s %10s %14s %6s %11s\n", "layout", "batch", "labels/s", "labels/CPU s",
                "pages", "bytes/page");
    for (const auto& [name, id] : layouts) {
        Report report;
        open(report, id);
        for (int copies : {1, 5, 100}) {
            fill(table, copies);
            const Figures figures = measure(report, pdf);
            const QString batch = u"%1 products x %2"_s.arg(Labels / copies).arg(copies);
            std::printf("%-10s %-22s %10.0f %14.0f %6d %11.0f\n", name, qPrintable(batch),
                        figures.perSecond, figures.perCpuSecond, figures.pages,
                        figures.bytesPerPage);
        }
    }
    std::printf("peak memory: %.1f MB\n", peakKilobytes() / 1024.0);
    Report gondola;
    open(gondola, 9);
    printGoals(gondola, table, pdf);
    std::printf("peak memory with %d labels: %.1f MB\n", LargestBatch, peakKilobytes() / 1024.0);
    return 0;
}
