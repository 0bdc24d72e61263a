#pragma once

#include "tests/apoio/Execucao.h"

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <vector>

// A word on a PDF page as pdftotext finds it, its box in millimetres from the page's top-left
// corner.
struct PalavraNoPdf {
    QString texto;
    QRectF caixa;
};

// The words of one page (counted from 1) of a PDF, read back with pdftotext -bbox. Empty when
// the page has none; the caller's QVERIFY on a page that must hold text tells a missing
// pdftotext apart.
inline std::vector<PalavraNoPdf> palavrasDaPagina(const QString& pdf, int pagina) {
    constexpr double MilimetrosPorPonto = 25.4 / 72;
    const QString numero = QString::number(pagina);
    const Execucao pdftotext = executarPrograma(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), numero,
                                      QStringLiteral("-l"), numero, pdf, QStringLiteral("-")});
    if (pdftotext.codigo != 0)
        return {};
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PalavraNoPdf> palavras;
    const QString& html = pdftotext.saida;
    for (const QRegularExpressionMatch& m : palavra.globalMatch(html)) {
        const QPointF de(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF ate(m.captured(3).toDouble(), m.captured(4).toDouble());
        palavras.push_back(
            {m.captured(5), QRectF(de * MilimetrosPorPonto, ate * MilimetrosPorPonto)});
    }
    return palavras;
}

// The words whose box's centre lies within an area of the page (millimetres).
inline QStringList palavrasEm(const std::vector<PalavraNoPdf>& palavras, const QRectF& area) {
    QStringList dentro;
    for (const PalavraNoPdf& p : palavras) {
        if (area.contains(p.caixa.center()))
            dentro << p.texto;
    }
    return dentro;
}
