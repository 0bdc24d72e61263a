// The way in for a first print: the start panel over an empty designer, and templates the
// application offers ready to open, without a file.
#include "../../apoio/ModalAnswer.h"
#include "DesignerFixture.h"
#include "modelos/ModelosHex.h"
#include "plataforma/relatorio/format/HexText.h"
#include "tests/apoio/Arquivos.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// Display name of the working ready template, used to choose it in the dialog and to check the
// file label and the suggested save name.
const QString Gondola = u"3 Colunas x 8 Linhas (Padrão Gondola)"_s;

// Two entries under the same printer heading: a working one from built-in model 9 with a 128 by 64
// picture, and one whose stream cannot be read, for the failure test.
std::vector<ReadyTemplate> readyTemplates() {
    const QByteArray gondola = format::textToStream(modelos::modeloHex(9));
    return {{Gondola, u"Impressora comum papel A4"_s, labelPicture(gondola, QSize(128, 64)),
             gondola, Gondola},
            {u"Estragado"_s, u"Impressora comum papel A4"_s, QImage(), "TPF0 nada", u"x"_s}};
}

// Chooses a ready template by name in the dialog, as a double click on it would.
ModalAnswer choose(const QString& name, QStringList* shown = nullptr) {
    // When shown is given, every row's text is collected in tree order, heading included;
    // found.value(0) is null when no row matches, leaving no current item.
    return ModalAnswer([name, shown](QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>(u"lstReadyTemplates"_s);
        if (shown) {
            for (QTreeWidgetItemIterator it(list); *it; ++it)
                *shown << (*it)->text(0);
        }
        const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        list->setFocus();
        list->setCurrentItem(found.value(0));
    });
}

QWidget* startPanel(ReportDesigner& designer) {
    return designer.findChild<QWidget*>(u"startPanel"_s);
}

} // namespace

class TestReadyTemplates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DesignerFixture::useTestSettings(); }

    // Each test gets a designer over the default Report layout and the two catalogue entries
    // above.
    void init() {
        QVERIFY(m_folder.isValid());
        // The designer as the application shows it first: the starting layout.
        m_fixture = std::make_unique<DesignerFixture>(Report().layout());
        m_fixture->designer().setReadyTemplates(readyTemplates);
    }

    // The undo stack is marked clean before the fixture goes, and the settings file is removed so
    // recent files do not carry into the next test.
    void cleanup() {
        m_fixture->editor().undoStack().setClean();
        m_fixture.reset();
        QFile::remove(DesignerSettings::filePath());
    }

    void readyTemplateOpensWithoutAFile() {
        ReportDesigner& designer = m_fixture->designer();
        m_fixture->show();
        QVERIFY(startPanel(designer)->isVisible());
        QStringList shown;
        {
            // The block ends the answer before the checks; it must have answered exactly one
            // dialog.
            ModalAnswer answer = choose(Gondola, &shown);
            designer.findChild<QAction*>(u"actReadyTemplates"_s)->trigger();
            QCOMPARE(answer.answered(), 1);
        }
        // The heading row comes first, then both entries under it.
        QCOMPARE(shown, (QStringList{u"Impressora comum papel A4"_s, Gondola, u"Estragado"_s}));
        // The opened report writes back exactly the catalogue stream and counts as unmodified.
        QCOMPARE(m_fixture->report().toStream(), readyTemplates().front().stream);
        QVERIFY(!m_fixture->editor().isModified());
        QVERIFY(!startPanel(designer)->isVisible());
        QCOMPARE(designer.findChild<QLabel*>(u"lblFile"_s)->text(),
                 u"Modelo pronto, ainda não salvo: "_s + Gondola);

        // The first save asks where, offering the catalogue's name; the next one does not ask.
        m_fixture->saveAnswer = m_folder.filePath(u"minha gondola"_s);
        // The answer has no extension; the saved file gains .rtm, and the second save reuses that
        // path with no new prompt.
        QVERIFY(designer.save());
        QCOMPARE(m_fixture->saveStarts.size(), 1);
        QCOMPARE(QFileInfo(m_fixture->saveStarts.front()).fileName(), Gondola + u".rtm"_s);
        const QString saved = m_folder.filePath(u"minha gondola.rtm"_s);
        QVERIFY(QFile::exists(saved));
        QVERIFY(designer.save());
        QCOMPARE(m_fixture->saveStarts.size(), 1);
        QCOMPARE(QDir::fromNativeSeparators(m_fixture->report().templateFileName()), saved);
    }

    void brokenReadyTemplateChangesNothing() {
        ReportDesigner& designer = m_fixture->designer();
        m_fixture->show();
        const QByteArray before = m_fixture->report().toStream();
        QString box;
        // Records which modal box appeared; the broken stream must bring up msgOpenFailed and
        // leave the report and the start panel as they were.
        ModalAnswer refusal([&box](QWidget* modal) { box = modal->objectName(); });
        QVERIFY(!designer.openReadyTemplate(readyTemplates().back()));
        QCOMPARE(box, u"msgOpenFailed"_s);
        QCOMPARE(m_fixture->report().toStream(), before);
        QVERIFY(startPanel(designer)->isVisible());
    }

    // Whatever took the operator past the starting layout, the panel stays away for the run.
    void startPanelGoesForTheRun_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("a template file opened") << u"open"_s;
        QTest::newRow("the blank layout chosen") << u"blank"_s;
        QTest::newRow("a change to the layout") << u"change"_s;
        QTest::newRow("Novo") << u"new"_s;
    }
    // After the step the panel is hidden; then the stack is cleaned, a new template made and the
    // window shown again, and the panel still does not come back.
    void startPanelGoesForTheRun() {
        QFETCH(QString, step);
        ReportDesigner& designer = m_fixture->designer();
        m_fixture->show();
        QVERIFY(startPanel(designer)->isVisible());
        if (step == u"open"_s) {
            QVERIFY(designer.openTemplateFile(
                m_folder.gravar(u"gondola.rtm"_s, readyTemplates().front().stream)));
        } else if (step == u"blank"_s) {
            QTest::mouseClick(startPanel(designer)->findChild<QWidget*>(u"btnStartBlank"_s),
                              Qt::LeftButton);
        } else if (step == u"change"_s) {
            m_fixture->editor().setBandHeight(BandKind::Detail, 20000);
        } else {
            designer.newTemplate();
        }
        QVERIFY(!startPanel(designer)->isVisible());
        m_fixture->editor().undoStack().setClean();
        designer.newTemplate();
        designer.hide();
        m_fixture->show();
        QVERIFY(!startPanel(designer)->isVisible());
    }

    void startPanelOffersTheRecentFiles() {
        // The settings object ends with the block, before a fresh fixture is built, so the new
        // designer starts with the file in its recent list.
        const QString path = m_folder.gravar(u"recente.rtm"_s, readyTemplates().front().stream);
        {
            DesignerSettings settings;
            settings.addRecentFile(path);
        }
        m_fixture = std::make_unique<DesignerFixture>(Report().layout());
        ReportDesigner& designer = m_fixture->designer();
        m_fixture->show();
        auto* recent = startPanel(designer)->findChild<QAbstractButton*>(u"btnStartRecent"_s);
        QVERIFY(recent);
        QCOMPARE(recent->text(), u"recente.rtm"_s);
        QTest::mouseClick(recent, Qt::LeftButton);
        QCOMPARE(QDir::fromNativeSeparators(m_fixture->report().templateFileName()), path);
        QVERIFY(!startPanel(designer)->isVisible());
    }

    void withoutReadyTemplatesNothingOffersThem() {
        // A fixture built without setReadyTemplates: the catalogue action is disabled, and the
        // panel hides its ready button but still shows the open one.
        m_fixture = std::make_unique<DesignerFixture>(Report().layout());
        ReportDesigner& designer = m_fixture->designer();
        m_fixture->show();
        QVERIFY(!designer.findChild<QAction*>(u"actReadyTemplates"_s)->isEnabled());
        QVERIFY(startPanel(designer)->isVisible());
        QVERIFY(!startPanel(designer)->findChild<QWidget*>(u"btnStartReady"_s)->isVisible());
        QVERIFY(startPanel(designer)->findChild<QWidget*>(u"btnStartOpen"_s)->isVisible());
    }

private:
    // Its gravar writes a file and returns the path, which the tests then open.
    PastaTemporaria m_folder;
    std::unique_ptr<DesignerFixture> m_fixture;
};

QTEST_MAIN(TestReadyTemplates)
#include "tst_ready_templates.moc"
