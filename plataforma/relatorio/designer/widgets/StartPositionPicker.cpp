/*
 * Lets the operator choose the first label on a partly used sheet, either with row and column spin
 * boxes or with a click on a picture of the sheet. m_position holds the choice, counted from 0,
 * and the spin boxes, the picture and the note are always redrawn from it by showPosition. Spin
 * box edits and clicks both go through setPosition, which clamps the value and emits
 * positionChanged only on a real change. Signal blockers keep the redraw from feeding back into
 * the spin boxes.
 */
#include "plataforma/relatorio/designer/widgets/StartPositionPicker.h"

#include "plataforma/relatorio/designer/SheetPicture.h"

#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// The same size is used to draw the picture and to map a click back to a position, so both must
// agree.
const QSize PictureSize(130, 180);

} // namespace

StartPositionPicker::StartPositionPicker(QWidget* parent)
    : QFrame(parent), m_row(new QSpinBox(this)), m_column(new QSpinBox(this)),
      m_picture(new QLabel(this)), m_note(new QLabel(this)) {
    setObjectName(u"startPosition"_s);
    setFrameShape(QFrame::StyledPanel);
    auto* title = new QLabel(u"<b>Começar na etiqueta</b>"_s, this);
    auto* help = new QLabel(u"Numa folha já usada em parte, escolha onde vai a primeira "
                            u"etiqueta. As posições em cinza ficam em branco."_s,
                            this);
    help->setWordWrap(true);
    m_row->setObjectName(u"spnStartRow"_s);
    m_column->setObjectName(u"spnStartColumn"_s);
    m_picture->setObjectName(u"lblSheet"_s);
    m_picture->setFixedSize(PictureSize);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setToolTip(u"Clique na posição da primeira etiqueta"_s);
    // Clicks on the picture arrive in eventFilter.
    m_picture->installEventFilter(this);
    m_note->setObjectName(u"lblStartNote"_s);
    m_note->setWordWrap(true);
    connect(m_row, &QSpinBox::valueChanged, this, &StartPositionPicker::rowOrColumnChanged);
    connect(m_column, &QSpinBox::valueChanged, this, &StartPositionPicker::rowOrColumnChanged);

    auto* fields = new QFormLayout;
    fields->addRow(u"Linha"_s, m_row);
    fields->addRow(u"Coluna"_s, m_column);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(help);
    layout->addLayout(fields);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(m_note);
    layout->addStretch(1);
    setFixedWidth(170);
    // Applies the default-constructed sheet, so the ranges, picture and note are set up before the
    // first real setSheet call.
    setSheet(m_sheet);
}

void StartPositionPicker::setSheet(const LabelSheet& sheet) {
    m_sheet = sheet;
    {
        const QSignalBlocker rowBlocker(m_row);
        const QSignalBlocker columnBlocker(m_column);
        m_row->setRange(1, sheet.rows);
        m_column->setRange(1, sheet.columns);
    }
    // Keeps the chosen position when the new sheet still has it, and otherwise starts again at the
    // first label.
    setPosition(m_position < sheet.positions() ? m_position : 0);
}

void StartPositionPicker::setPosition(int position) {
    // For example, on a sheet of 20 positions a request for 25 becomes 19, and a request for -3
    // becomes 0.
    const int chosen = std::clamp(position, 0, m_sheet.positions() - 1);
    const bool changed = chosen != m_position;
    m_position = chosen;
    // The redraw runs even when nothing changed, because setSheet relies on it to show a new sheet
    // with an unchanged position.
    showPosition();
    if (changed)
        emit positionChanged(m_position);
}

void StartPositionPicker::rowOrColumnChanged() {
    // The spin boxes count from 1, while the sheet counts rows, columns and positions from 0.
    setPosition(m_sheet.position(m_row->value() - 1, m_column->value() - 1));
}

void StartPositionPicker::showPosition() {
    {
        // Without blocking, setValue would call rowOrColumnChanged and then setPosition again from
        // inside showPosition.
        const QSignalBlocker rowBlocker(m_row);
        const QSignalBlocker columnBlocker(m_column);
        m_row->setValue(m_sheet.row(m_position) + 1);
        m_column->setValue(m_sheet.column(m_position) + 1);
    }
    m_picture->setPixmap(QPixmap::fromImage(sheetPicture(m_sheet, m_position, PictureSize)));
    // Every position before the chosen one is left blank. Position 1 leaves one label blank, and
    // position 3 gives "as 3 primeiras".
    const QString blank = m_position == 1 ? u"a primeira fica em branco"_s
                                          : u"as %1 primeiras ficam em branco"_s.arg(m_position);
    // For example, position 4 on a 20-label sheet reads "Etiqueta 5 de 20; as 4 primeiras ficam em
    // branco.", while position 0 names the whole sheet.
    m_note->setText(
        m_position == 0
            ? u"Folha inteira: %1 etiquetas."_s.arg(m_sheet.positions())
            : u"Etiqueta %1 de %2; %3."_s.arg(m_position + 1).arg(m_sheet.positions()).arg(blank));
}

bool StartPositionPicker::eventFilter(QObject* watched, QEvent* event) {
    // Every press on the picture is consumed. A press that maps to no position changes nothing.
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (const std::optional<int> position =
                positionAt(m_sheet, PictureSize, click->position().toPoint()))
            setPosition(*position);
        return true;
    }
    // Other events and other watched objects go to the base filter.
    return QFrame::eventFilter(watched, event);
}

} // namespace plataforma::relatorio
