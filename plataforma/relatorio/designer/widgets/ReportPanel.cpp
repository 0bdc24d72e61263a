/*
 * Shows and edits the report's page and column settings: units, paper, orientation, margins,
 * column count, width and positions, how the detail band fills its columns, and the heights of the
 * standard bands. Every control writes through the LayoutEditor, either with editReport via edit()
 * or with setBandHeight. The editor's layoutChanged and displayUnitsChanged signals then call
 * refresh, which reads the report back into the controls while their signals are blocked. Lengths
 * are kept as integer thousandths in the report and shown in the editor's display units. Each
 * length box is registered with a getter so that refreshLengths can convert and refill them all
 * together.
 */
#include "plataforma/relatorio/designer/widgets/ReportPanel.h"

#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/DesignSheet.h"
#include "plataforma/relatorio/designer/LayoutEditor.h"
#include "plataforma/relatorio/designer/PaperSizes.h"
#include "plataforma/relatorio/designer/UnitDisplay.h"
#include "plataforma/relatorio/designer/widgets/LengthSpinBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// The top of every length box's range, in thousandths, converted to display units on each refresh.
constexpr int LongestLength = 2000000;
constexpr int MostColumns = 50;

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression.
template <typename Widget> Widget* named(Widget* widget, const QString& objectName) {
    widget->setObjectName(objectName);
    return widget;
}

// Brazilian Portuguese formatting uses a comma as the decimal point, so the separator that refresh
// writes is also the one readPositions expects.
QLocale brazil() {
    QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    // "70.666" must not read as seventy thousand.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Formats each position with the display unit's decimals, then trims trailing zeros and a bare
// decimal point. For example "70,500" becomes "70,5" and "12,000" becomes "12". The trimming runs
// only when a decimal point is present, so "100" keeps its zeros.
QString positionsText(const std::vector<int>& positions, Units units) {
    QStringList texts;
    for (int position : positions) {
        QString text =
            brazil().toString(fromThousandths(position, units), 'f', unitDisplay(units).decimals);
        if (text.contains(brazil().decimalPoint())) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(brazil().decimalPoint()))
                text.chop(1);
        }
        texts.append(text);
    }
    return texts.join(u"; "_s);
}

// The column positions the operator typed, or none when a number does not read.
std::optional<std::vector<int>> readPositions(const QString& text, Units units) {
    std::vector<int> positions;
    // SkipEmptyParts makes an empty text give an empty list rather than a failure, and a trailing
    // ";" is ignored. An item of blanks only still fails, because it trims to an empty number.
    for (const QString& item : text.split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = brazil().toDouble(item.trimmed(), &ok);
        // One unreadable or negative item refuses the whole list, so no partial set of positions
        // is ever returned.
        if (!ok || value < 0)
            return std::nullopt;
        positions.push_back(toThousandths(static_cast<float>(value), units));
    }
    return positions;
}

} // namespace

// The sections are built in form order before the signals are connected. The first refresh then
// fills the values with signals blocked, so building the panel records no edits.
ReportPanel::ReportPanel(LayoutEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_form(new QFormLayout(this)) {
    setObjectName(u"reportPanel"_s);
    buildPage();
    buildColumns();
    buildBands();
    connect(&m_editor, &LayoutEditor::layoutChanged, this, &ReportPanel::refresh);
    connect(&m_editor, &LayoutEditor::displayUnitsChanged, this, &ReportPanel::refresh);
    refresh();
}

void ReportPanel::focusPageSetup() {
    m_paper->setFocus(Qt::OtherFocusReason);
}

// Every report change from this panel goes through the editor. The text is the label shown for the
// change and the property is the control's name.
void ReportPanel::edit(const QString& text, const QString& property,
                       const std::function<void(Report&)>& change) {
    m_editor.editReport(text, property, change);
}

// The spin value is in display units and is converted to thousandths before commit. Because
// refresh blocks signals, refilling a box there never calls commit.
QDoubleSpinBox* ReportPanel::lengthBox(const QString& objectName, const QString& label,
                                       std::function<int(Report&)> get,
                                       const std::function<void(int)>& commit) {
    auto* box = named(new LengthSpinBox(this), objectName);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, commit](double value) {
        commit(toThousandths(static_cast<float>(value), m_editor.displayUnits()));
    });
    m_form->addRow(label, box);
    m_lengths.emplace_back(box, std::move(get));
    return box;
}

// Wraps the commit in an edit whose label and property are the row's label and object name.
QDoubleSpinBox* ReportPanel::settingBox(const QString& objectName, const QString& label,
                                        std::function<int(Report&)> get,
                                        const std::function<void(Report&, int)>& set) {
    return lengthBox(objectName, label, std::move(get), [this, set, label, objectName](int value) {
        edit(label, objectName, [&](Report& report) { set(report, value); });
    });
}

void ReportPanel::buildPage() {
    auto* title = new QLabel(u"<b>Relatório</b><br>Página e colunas das etiquetas"_s, this);
    m_form->addRow(title);
    m_units = named(new QComboBox(this), u"cmbUnits"_s);
    // Items are added in enum order up to MMThousandths, so a combo index equals a Units value.
    // Both the activated handler and refresh rely on this.
    for (int units = 0; units <= static_cast<int>(Units::MMThousandths); ++units)
        m_units->addItem(unitDisplay(static_cast<Units>(units)).name);
    // activated fires only on the operator's choice, never on setCurrentIndex from refresh.
    connect(m_units, &QComboBox::activated, this, [this](int units) {
        edit(u"Unidade"_s, u"Units"_s,
             [units](Report& report) { report.setUnits(static_cast<Units>(units)); });
    });
    m_form->addRow(u"Unidade"_s, m_units);

    m_paper = named(new QComboBox(this), u"cmbPaper"_s);
    for (const PaperSize& paper : standardPapers())
        m_paper->addItem(paper.displayName);
    // The custom entry sits just past the standard papers. choosePaper ignores it, and refresh
    // selects it when no standard size matches.
    m_paper->addItem(u"Personalizado"_s);
    connect(m_paper, &QComboBox::activated, this, &ReportPanel::choosePaper);
    m_form->addRow(u"Papel"_s, m_paper);

    settingBox(
        u"spnPaperWidth"_s, u"Largura do papel"_s,
        [](Report& r) { return r.printerSetup().mmPaperWidth(); },
        [](Report& r, int v) { r.printerSetup().setMmPaperWidth(v); });
    settingBox(
        u"spnPaperHeight"_s, u"Altura do papel"_s,
        [](Report& r) { return r.printerSetup().mmPaperHeight(); },
        [](Report& r, int v) { r.printerSetup().setMmPaperHeight(v); });

    m_orientation = named(new QComboBox(this), u"cmbOrientation"_s);
    m_orientation->addItems({u"Retrato"_s, u"Paisagem"_s});
    connect(m_orientation, &QComboBox::activated, this, &ReportPanel::setOrientation);
    m_form->addRow(u"Orientação"_s, m_orientation);

    // Takes a pointer to one MmMargins side. It reads all four margins, replaces that side and
    // writes them back, so the other sides are kept.
    const auto margin = [this](const QString& name, const QString& label, int MmMargins::*side) {
        settingBox(
            name, label, [side](Report& r) { return r.printerSetup().margins().*side; },
            [side](Report& r, int v) {
                MmMargins margins = r.printerSetup().margins();
                margins.*side = v;
                r.printerSetup().setMargins(margins);
            });
    };
    margin(u"spnMarginTop"_s, u"Margem superior"_s, &MmMargins::top);
    margin(u"spnMarginBottom"_s, u"Margem inferior"_s, &MmMargins::bottom);
    margin(u"spnMarginLeft"_s, u"Margem esquerda"_s, &MmMargins::left);
    margin(u"spnMarginRight"_s, u"Margem direita"_s, &MmMargins::right);
}

void ReportPanel::buildColumns() {
    m_columns = named(new QSpinBox(this), u"spnColumns"_s);
    m_columns->setRange(1, MostColumns);
    // Without keyboard tracking, valueChanged comes only on Enter or when focus leaves. Typing
    // "12" therefore does not first commit 1 column.
    m_columns->setKeyboardTracking(false);
    connect(m_columns, &QSpinBox::valueChanged, this, &ReportPanel::setColumns);
    m_form->addRow(u"Colunas"_s, m_columns);

    settingBox(
        u"spnColumnWidth"_s, u"Largura da coluna"_s, [](Report& r) { return r.mmColumnWidth(); },
        [](Report& r, int v) { r.setMmColumnWidth(v); });

    m_positions = named(new QLineEdit(this), u"edtColumnPositions"_s);
    m_positions->setToolTip(u"A borda esquerda de cada coluna, medida da borda do papel, "
                            u"separadas por \";\". Em branco, as colunas começam na margem "
                            u"esquerda, uma ao lado da outra."_s);
    connect(m_positions, &QLineEdit::editingFinished, this, &ReportPanel::setColumnPositions);
    m_form->addRow(u"Posições"_s, m_positions);

    m_traversal = named(new QComboBox(this), u"cmbTraversal"_s);
    m_traversal->addItems({u"Coluna por coluna (de cima para baixo)"_s,
                           u"Linha por linha (da esquerda para a direita)"_s});
    connect(m_traversal, &QComboBox::activated, this, [this](int index) {
        // Traversal belongs to the detail band. Without one nothing changes, and refresh hides
        // this row anyway.
        edit(u"Preenchimento"_s, u"ColumnTraversal"_s, [index](Report& report) {
            if (std::optional<Band> detail = report.band(BandKind::Detail))
                detail->setColumnTraversal(static_cast<ColumnTraversal>(index));
        });
    });
    m_form->addRow(u"Preenchimento"_s, m_traversal);
}

void ReportPanel::buildBands() {
    m_form->addRow(new QLabel(u"<b>Altura das bandas</b>"_s, this));
    for (BandKind kind : {BandKind::Header, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::ColumnFooter, BandKind::Footer}) {
        // The object name is "spnHeight" followed by the band's class name without its first three
        // characters.
        const QString name = u"spnHeight"_s + bandClassName(kind).mid(3);
        // Kept per kind so that refresh can hide the row of a band the report lacks. Heights go
        // through setBandHeight rather than edit.
        m_bandHeights[kind] = lengthBox(
            name, bandDisplayName(kind),
            [kind](Report& r) {
                const std::optional<Band> band = r.band(kind);
                return band ? band->mmHeight() : 0;
            },
            [this, kind](int height) { m_editor.setBandHeight(kind, height); });
    }
}

// Blocks every child widget so that setting values programmatically does not feed edits back to
// the editor. The blockers release when the vector goes out of scope at the end.
void ReportPanel::refresh() {
    std::vector<QSignalBlocker> quiet;
    for (QWidget* child : findChildren<QWidget*>())
        quiet.emplace_back(child);
    Report& report = m_editor.report();
    m_units->setCurrentIndex(static_cast<int>(report.units()));
    const Units units = m_editor.displayUnits();
    PrinterSetup setup = report.printerSetup();
    const PaperSize* paper = matchPaper(setup.mmPaperWidth(), setup.mmPaperHeight());
    // The pointer difference is the paper's index in standardPapers, which is the combo's order.
    // No match selects the last, custom entry.
    m_paper->setCurrentIndex(paper ? static_cast<int>(paper - standardPapers().data())
                                   : m_paper->count() - 1);
    m_orientation->setCurrentIndex(static_cast<int>(setup.orientation()));
    m_columns->setValue(report.columns());
    const QString positions = positionsText(report.columnPositions(), units);
    // Only a different text is written back, because QLineEdit::setText moves the cursor to the
    // end and clears the field's undo history.
    if (m_positions->text() != positions)
        m_positions->setText(positions);
    const std::optional<Band> detail = report.band(BandKind::Detail);
    m_traversal->setCurrentIndex(detail ? static_cast<int>(detail->columnTraversal()) : 0);
    m_form->setRowVisible(m_traversal, detail.has_value());
    for (const auto& [kind, box] : m_bandHeights)
        m_form->setRowVisible(box, report.band(kind).has_value());
    refreshLengths(report);
}

void ReportPanel::refreshLengths(Report& report) {
    const Units units = m_editor.displayUnits();
    const UnitDisplay display = unitDisplay(units);
    // Decimals, suffix and step come from the display unit. The range is set before the value, so
    // the value is not clamped by the previous unit's range.
    for (const auto& [box, get] : m_lengths) {
        box->setDecimals(display.decimals);
        box->setSuffix(display.suffix);
        box->setSingleStep(display.step);
        box->setRange(0, fromThousandths(LongestLength, units));
        box->setValue(fromThousandths(get(report), units));
    }
}

void ReportPanel::choosePaper(int index) {
    // An index at or past the standard count is the custom entry, which has no sizes to apply.
    if (index >= static_cast<int>(standardPapers().size()))
        return;
    const PaperSize& paper = standardPapers()[static_cast<std::size_t>(index)];
    // The current orientation is kept. In landscape the standard width and height are swapped, so
    // a paper of width W and height H is stored W wide only in portrait and H wide in landscape.
    edit(u"Papel"_s, u"Paper"_s, [&paper](Report& report) {
        PrinterSetup setup = report.printerSetup();
        const bool landscape = setup.orientation() == Orientation::Landscape;
        setup.setPaperName(paper.paperName);
        setup.setPaperSize(paper.code);
        setup.setMmPaperWidth(landscape ? paper.height : paper.width);
        setup.setMmPaperHeight(landscape ? paper.width : paper.height);
    });
}

void ReportPanel::setOrientation(int index) {
    edit(u"Orientação"_s, u"PrinterSetup.Orientation"_s, [index](Report& report) {
        PrinterSetup setup = report.printerSetup();
        const auto orientation = static_cast<Orientation>(index);
        setup.setOrientation(orientation);
        // The paper's sizes are as printed: a landscape page is wider than high.
        const int width = setup.mmPaperWidth();
        const int height = setup.mmPaperHeight();
        // Swaps only when the shape disagrees with the orientation. For example, portrait at
        // 300×200 becomes 200×300, and a page that already fits is left as it is.
        if ((orientation == Orientation::Landscape) != (width > height)) {
            setup.setMmPaperWidth(height);
            setup.setMmPaperHeight(width);
        }
    });
}

// Positions are read before the column count changes. An empty list stays empty, which means the
// columns start at the left margin side by side.
void ReportPanel::setColumns(int columns) {
    edit(u"Colunas"_s, u"Columns"_s, [columns](Report& report) {
        std::vector<int> positions = report.columnPositions();
        report.setColumns(columns);
        if (positions.empty())
            return;
        // Each new column a column width after the one before it.
        while (static_cast<int>(positions.size()) < columns)
            positions.push_back(positions.back() + report.mmColumnWidth());
        // More columns extend from the last position; for example {10000, 60000} with a width of
        // 50000 and 4 columns gives {10000, 60000, 110000, 160000}. Fewer columns drop positions
        // from the end.
        positions.resize(static_cast<std::size_t>(columns));
        report.setColumnPositions(positions);
    });
}

void ReportPanel::setColumnPositions() {
    Report& report = m_editor.report();
    const std::optional<std::vector<int>> positions =
        readPositions(m_positions->text(), m_editor.displayUnits());
    // Accepts an empty list, which clears the positions, or exactly one position per column.
    // Anything else emits rejected with a message, and the field is refilled from the report.
    if (!positions ||
        (!positions->empty() && static_cast<int>(positions->size()) != report.columns())) {
        emit rejected(
            u"Informe uma posição para cada uma das %1 colunas, separadas por \";\"."_s.arg(
                report.columns()));
        m_positions->setText(positionsText(report.columnPositions(), m_editor.displayUnits()));
        return;
    }
    edit(u"Posições das colunas"_s, u"ColumnPositions"_s,
         [&positions](Report& edited) { edited.setColumnPositions(*positions); });
}

} // namespace plataforma::relatorio
