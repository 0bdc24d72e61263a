/*
 * Qt Test cases for the designer window: its tabs, opening, saving, settings, closing and the
 * offered display formats. Each test starts from a fixture over twoControls() with a save handler
 * that records the file name and writes the layout there, so m_saved shows every save that reached
 * the hook. The fixture's openStarts and saveStarts record where file dialogs would start, and
 * openAnswer and saveAnswer supply their result; an empty answer acts as a cancel. cleanup marks
 * the undo stack clean, destroys the fixture and deletes the settings file, so recent files and
 * folders do not carry into the next test.
 */
#include "../../apoio/Arquivos.h"
#include "../../apoio/ModalAnswer.h"
#include "DesignerFixture.h"
#include "modelos/ModelosHex.h"
#include "plataforma/Exception.h"
#include "plataforma/NumberFormat.h"
#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/TemplateFile.h"
#include "plataforma/relatorio/format/HexText.h"
#include "plataforma/relatorio/format/Writer.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// This builds the binary stream of a built-in A4 template; the id is narrowed to the quint8 the
// template generator takes.
QByteArray builtInStream(int id) {
    QString text;
    modelos::ModeloHexA4(static_cast<quint8>(id), text);
    return format::textToStream(text);
}

// This gives the absolute path with platform separators, the form in which the report reports its
// template file name.
QString native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// This reads the file name a layout stores in its Template.FileName property.
QString fileNameIn(const format::Object& layout) {
    return properties::text(layout, u"Template.FileName");
}

} // namespace

class TestDesignerWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DesignerFixture::useTestSettings(); }

    void init() {
        m_fixture = std::make_unique<DesignerFixture>(twoControls());
        // What the system's save hook does: the layout to the template's file.
        m_fixture->designer().setCustomSaveHandler([this](Report& sender) {
            // The name is recorded before writing, so it appears in m_saved even if the write
            // fails.
            m_saved.append(sender.templateFileName());
            sender.saveToFile(sender.templateFileName());
        });
        m_saved.clear();
    }

    void cleanup() {
        m_fixture->editor().undoStack().setClean();
        m_fixture.reset();
        // The settings file is deleted so one test's recent files and last folder cannot reach the
        // next.
        QFile::remove(DesignerSettings::filePath());
    }

    void opensOnTheDesignPageEachTimeItIsShown() {
        ReportDesigner& designer = m_fixture->designer();
        int shown = 0;
        // The show handler runs on every show; it sets the language and forces the design tab.
        designer.setShowHandler([&shown](ReportDesigner& sender) {
            ++shown;
            sender.report().setLanguage(Language::PortugueseBrazil);
            sender.pageControl()->setCurrentIndex(0);
        });
        QCOMPARE(designer.windowTitle(), u"Etiquetas"_s);
        QTabWidget* pages = designer.pageControl();
        QCOMPARE(pages->objectName(), u"pgcDesigner"_s);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->widget(0)->objectName(), u"tshDesign"_s);
        QCOMPARE(pages->tabText(0), u"Design"_s);
        QCOMPARE(pages->widget(1)->objectName(), u"tshPreview"_s);
        QCOMPARE(pages->tabText(1), u"Visualizar"_s);
        // The preview tab is selected before showing, to prove the show returns to the design tab.
        pages->setCurrentIndex(1);

        m_fixture->show();
        QCOMPARE(shown, 1);
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(designer.windowState() & Qt::WindowMaximized);
        QCOMPARE(m_fixture->report().language(), Language::PortugueseBrazil);
        // The handler's language is no change of the operator's.
        QVERIFY(!m_fixture->editor().isModified());

        pages->setCurrentIndex(1);
        // reject hides the designer. exec then shows it modally again; the callback, run while it
        // is open, checks it came back on the design page and rejects to return from exec.
        designer.reject();
        QVERIFY(!designer.isVisible());
        ModalAnswer reopened(nullptr, [&](QWidget*) {
            QCOMPARE(pages->currentIndex(), 0);
            designer.reject();
        });
        designer.exec();
        QCOMPARE(shown, 2);
    }

    void anInvalidFileKeepsTheLayout_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The rows are an empty file, a CSV line, a text rendering of an object, and the first
        // half of a valid stream.
        const QByteArray stream = builtInStream(9);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not-a-template") << QByteArray("Descrição;Preço\n");
        QTest::newRow("text-rendering") << QByteArray("object ppReport1: TppReport\nend\n");
        QTest::newRow("cut-short") << stream.left(stream.size() / 2);
    }

    void anInvalidFileKeepsTheLayout() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        // The non-ASCII file name must appear unchanged in the error message.
        const QString path = folder.filePath(u"Etiquetas da gôndola.rtm"_s);
        QVERIFY(escreverArquivo(path, bytes));
        m_fixture->show();
        m_fixture->editor().select({u"ppDBText1"_s});
        // A move is made first so the layout differs from the template and the editor is modified;
        // the failed open must keep both.
        QTest::keyClick(m_fixture->surface(), Qt::Key_Right);
        const format::Object before = m_fixture->report().layout();

        QString shown;
        ModalAnswer answer([&shown](QWidget* box) {
            QCOMPARE(box->objectName(), u"msgOpenFailed"_s);
            shown = qobject_cast<QMessageBox*>(box)->text();
        });
        QVERIFY(!m_fixture->designer().openTemplateFile(path));
        QCOMPARE(answer.answered(), 1);
        QVERIFY2(shown.contains(u"Etiquetas da gôndola.rtm"_s), qPrintable(shown));
        QVERIFY(shown.contains(u"continua como estava"_s));
        QCOMPARE(m_fixture->report().layout(), before);
        QVERIFY(m_fixture->editor().isModified());
    }

    void saveCallsTheHookWithTheFileLastOpened() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"gondola.rtm"_s);
        QVERIFY(escreverArquivo(path, builtInStream(9)));
        m_fixture->show();
        m_fixture->openAnswer = path;
        m_fixture->designer().findChild<QAction*>(u"actOpen"_s)->trigger();
        // After opening, the report holds the file's native absolute path.
        QCOMPARE(m_fixture->report().templateFileName(), native(path));

        m_fixture->editor().select({u"ppDBText1"_s});
        QTest::keyClick(m_fixture->surface(), Qt::Key_Down);
        // Ctrl+S saves through the hook to the opened file without any dialog, clears the modified
        // flag and writes a file that reads back equal.
        QTest::keyClick(m_fixture->surface(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_saved, QStringList{native(path)});
        QVERIFY(m_fixture->saveStarts.isEmpty());
        QVERIFY(!m_fixture->editor().isModified());
        Report reread;
        reread.loadFromFile(path);
        QCOMPARE(reread.layout(), m_fixture->report().layout());
    }

    void saveWithoutAUsableFileNameAsksForOne_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("suggested");
        // The rows are: no name, which suggests "Etiquetas.rtm"; a Windows path unusable here,
        // which suggests its base name; and a read-only file, which suggests its own name.
        QTest::newRow("new-layout") << QString() << false << u"Etiquetas.rtm"_s;
        QTest::newRow("saved-on-windows") << u"C:\\Etiquetas\\3 Colunas x 8 Linhas.rtm"_s << false
                                          << u"3 Colunas x 8 Linhas.rtm"_s;
        QTest::newRow("read-only-file")
            << u"somente-leitura.rtm"_s << true << u"somente-leitura.rtm"_s;
    }

    void saveWithoutAUsableFileNameAsksForOne() {
        QFETCH(QString, fileName);
        QFETCH(bool, readOnly);
        QFETCH(QString, suggested);
        QTemporaryDir folder;
        if (readOnly) {
            fileName = folder.filePath(fileName);
            QVERIFY(escreverArquivo(fileName, builtInStream(9)));
            QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadUser);
        }
        m_fixture->report().setTemplateFileName(fileName);
        m_fixture->show();

        // Cancelling the dialog saves nothing.
        m_fixture->designer().save();
        QCOMPARE(m_fixture->saveStarts.size(), 1);
        QCOMPARE(QFileInfo(m_fixture->saveStarts.first()).fileName(), suggested);
        QVERIFY(m_saved.isEmpty());

        // The answer has no extension; ".rtm" is added, giving the path checked below.
        m_fixture->saveAnswer = folder.filePath(u"escolhido"_s);
        m_fixture->designer().findChild<QAction*>(u"actSave"_s)->trigger();
        const QString chosen = native(folder.filePath(u"escolhido.rtm"_s));
        QCOMPARE(m_saved, QStringList{chosen});
        QCOMPARE(m_fixture->report().templateFileName(), chosen);
        // The written file stores the chosen path in its own Template.FileName.
        QCOMPARE(fileNameIn(readTemplateFile(chosen)), chosen);
        // Now the file name is usable: Save goes there without asking.
        m_fixture->designer().save();
        QCOMPARE(m_fixture->saveStarts.size(), 2);
        QCOMPARE(m_saved.size(), 2);
    }

    void aFailedSaveIsShownAndChangesNothing() {
        QTemporaryDir folder;
        m_fixture->designer().setCustomSaveHandler(
            [](Report&) { throw plataforma::Exception(u"Não foi possível criar o arquivo"_s); });
        m_fixture->show();
        m_fixture->editor().select({u"ppDBText1"_s});
        QTest::keyClick(m_fixture->surface(), Qt::Key_Down);
        m_fixture->saveAnswer = folder.filePath(u"novo.rtm"_s);
        QString shown;
        ModalAnswer answer(
            [&shown](QWidget* box) { shown = qobject_cast<QMessageBox*>(box)->text(); });
        QVERIFY(!m_fixture->designer().saveAs());
        QCOMPARE(answer.answered(), 1);
        QCOMPARE(shown, u"Não foi possível criar o arquivo."_s);
        // The chosen name is not taken on when the save fails, and the changes stay unsaved.
        QCOMPARE(m_fixture->report().templateFileName(), QString());
        QVERIFY(m_fixture->editor().isModified());
    }

    // Opening a built-in template and saving it unchanged changes nothing but the file it
    // names.
    void aBuiltInTemplateSavedUnchangedKeepsItsBytes() {
        QTemporaryDir folder;
        const QString exported = folder.filePath(u"exportado.rtm"_s);
        const QString opened = folder.filePath(u"aberto.rtm"_s);
        QVERIFY(escreverArquivo(exported, builtInStream(9)));
        QVERIFY(QFile::copy(exported, opened));
        m_fixture->show();
        QVERIFY(m_fixture->designer().openTemplateFile(opened));
        QVERIFY(m_fixture->designer().save());
        QCOMPARE(m_saved, QStringList{native(opened)});

        const format::Object original = readTemplateFile(exported);
        format::Object saved = readTemplateFile(opened);
        // The built-in template stores a Windows path. After saving, only that property differs,
        // so putting it back gives an equal object and the same bytes.
        QVERIFY(fileNameIn(original).startsWith(u"C:\\"_s));
        QCOMPARE(fileNameIn(saved), native(opened));
        properties::setText(saved, u"Template.FileName"_s, fileNameIn(original));
        QCOMPARE(saved, original);
        QCOMPARE(format::writeStream(saved), builtInStream(9));
    }

    void settingsKeepTheLastFolderAndRecentFiles() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"gondola.rtm"_s);
        QVERIFY(escreverArquivo(path, builtInStream(9)));
        m_fixture->show();
        m_fixture->openAnswer = path;
        m_fixture->designer().openTemplate();
        // The designer is closed after opening, and the settings file is then checked.
        m_fixture->designer().reject();

        // Settings go to RBuilder.ini in the user's configuration folder, in INI format.
        QCOMPARE(QFileInfo(DesignerSettings::filePath()).fileName(), u"RBuilder.ini"_s);
        QCOMPARE(QFileInfo(DesignerSettings::filePath()).absolutePath(),
                 QStandardPaths::writableLocation(QStandardPaths::ConfigLocation));
        QSettings ini(DesignerSettings::filePath(), QSettings::IniFormat);
        QCOMPARE(ini.value(u"Designer/RecentFiles"_s).toStringList(),
                 QStringList{QFileInfo(path).absoluteFilePath()});

        // A second fixture reads the same settings: its open dialog starts in the last file's
        // folder, and its recent menu holds that one file, which reopens it.
        DesignerFixture again(twoControls());
        again.show();
        again.designer().openTemplate();
        QCOMPARE(again.openStarts, QStringList{QFileInfo(path).absolutePath()});
        QMenu* recent = again.designer().findChild<QMenu*>(u"mnuRecent"_s);
        QCOMPARE(recent->actions().size(), 1);
        recent->actions().first()->trigger();
        QCOMPARE(again.report().templateFileName(), native(path));
    }

    void theSystemFileDialogOpensTheChosenFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"gondola.rtm"_s);
        QVERIFY(escreverArquivo(path, builtInStream(9)));
        // With system dialogs the fixture answers nothing itself. The callback types the path into
        // the dialog's fileNameEdit field to choose the file.
        DesignerFixture system(twoControls(), DesignerFixture::Dialogs::System);
        system.show();
        ModalAnswer answer([&path](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(name);
            name->setText(path);
            name->setFocus();
        });
        system.designer().openTemplate();
        QCOMPARE(answer.answered(), 1);
        QCOMPARE(system.report().templateFileName(), native(path));
    }

    // "Novo" brings back the layout the report held when the designer was made, with no file.
    void newBringsBackTheStartingLayout() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"gondola.rtm"_s);
        QVERIFY(escreverArquivo(path, builtInStream(9)));
        m_fixture->show();
        QVERIFY(m_fixture->designer().openTemplateFile(path));
        m_fixture->editor().select({u"ppDBText1"_s});
        QTest::keyClick(m_fixture->surface(), Qt::Key_Down);
        // No is focused and pressed with Space, discarding the changes before the new layout.
        ModalAnswer discard(
            [](QWidget* box) {
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->setFocus();
            },
            Qt::Key_Space);
        m_fixture->designer().findChild<QAction*>(u"actNew"_s)->trigger();
        QCOMPARE(discard.answered(), 1);
        // Novo restores twoControls() with no file name and an empty undo stack. A following save
        // therefore has to ask for a name.
        QCOMPARE(m_fixture->report().layout(), twoControls());
        QCOMPARE(m_fixture->report().templateFileName(), QString());
        QCOMPARE(m_fixture->editor().undoStack().count(), 0);
        m_fixture->designer().save();
        QCOMPARE(m_fixture->saveStarts.size(), 1);
    }

    void pageSetupShowsTheReportsSettings() {
        m_fixture->show();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        m_fixture->editor().select({u"ppDBText1"_s});
        m_fixture->designer().findChild<QAction*>(u"actPageSetup"_s)->trigger();
        // Page setup from the preview returns to the design page, clears the selection and moves
        // focus to the paper combo. QTRY_VERIFY waits until it gets the focus.
        QCOMPARE(m_fixture->designer().pageControl()->currentIndex(), 0);
        QVERIFY(m_fixture->editor().selection().isEmpty());
        QWidget* paper = m_fixture->designer().findChild<QWidget*>(u"cmbPaper"_s);
        QVERIFY(paper->isVisible());
        QTRY_VERIFY(paper->hasFocus());
    }

    void closingWithUnsavedChangesAsks() {
        m_fixture->show();
        // The report's stream before the edit is kept, to show that "Não" puts it back.
        const QByteArray before = m_fixture->designer().report().toStream();
        m_fixture->editor().select({u"ppDBText1"_s});
        QTest::keyClick(m_fixture->surface(), Qt::Key_Down);
        ReportDesigner& designer = m_fixture->designer();
        {
            ModalAnswer cancel(
                [](QWidget* box) { QCOMPARE(box->objectName(), u"msgSaveChanges"_s); },
                Qt::Key_Escape);
            designer.findChild<QAction*>(u"actClose"_s)->trigger();
            QCOMPARE(cancel.answered(), 1);
            QVERIFY(designer.isVisible());
        }
        ModalAnswer discard(
            [](QWidget* box) {
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->setFocus();
            },
            Qt::Key_Space);
        designer.findChild<QAction*>(u"actClose"_s)->trigger();
        QCOMPARE(discard.answered(), 1);
        QVERIFY(!designer.isVisible());
        QVERIFY(m_saved.isEmpty());
        // "Não" leaves nothing of the changes for the next show or for printing.
        QCOMPARE(designer.report().toStream(), before);
        QVERIFY(!m_fixture->editor().isModified());
    }

    void saveAsHasCtrlShiftS() {
        const auto* saveAs = m_fixture->designer().findChild<QAction*>(u"actSaveAs"_s);
        QCOMPARE(saveAs->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
    }

    void displayFormatsOfferBrazilianCurrency_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("reais") << u"R$ #,##0.00"_s << u"R$ 1.234,50"_s;
        QTest::newRow("reais-negative-in-brackets") << u"R$ #,0.00;(R$ #,0.00)"_s << u"(R$ 3,00)"_s;
        QTest::newRow("existing-kept") << u"$#,0.00;($#,0.00)"_s << u"$1.234,50"_s;
    }

    void displayFormatsOfferBrazilianCurrency() {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        const auto* formats = m_fixture->designer().findChild<QComboBox*>(u"cmbDisplayFormat"_s);
        QVERIFY(formats);
        QVERIFY(formats->findText(format) >= 0);
        // Money units here are ten-thousandths: 12345000 is 1234.50 and -30000 is -3.00, shown
        // with Brazilian separators. The existing dollar format is still offered.
        const plataforma::Money value =
            plataforma::Money::fromUnits(shown.startsWith(u'(') ? -30000 : 12345000);
        QCOMPARE(plataforma::NumberFormat(format).format(value), shown);
    }

private:
    std::unique_ptr<DesignerFixture> m_fixture;
    // This holds each file name the save hook received, in order.
    QStringList m_saved;
};

QTEST_MAIN(TestDesignerWindow)
#include "tst_designer_window.moc"
