#include "StepText.h"
#include "Twips.h"
#include "WindowTestCase.h"
#include "clsStepExplainer.h"
#include "clsSymbolBar.h"
#include "frmAbout.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QToolTip>
#include <set>

namespace {
// Why a text does not show whole in its widget; empty when it does.
QString Cut(const QWidget* widget, const QString& text, const QRect& room, int flags)
{
    const QRect needed = widget->fontMetrics().boundingRect(room, flags, text);
    if (room.contains(needed))
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The place in its parent where a label's text shows.
QRect TextPlace(const QLabel* label)
{
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0)
        room.setLeft(room.left() + label->indent());
    return room;
}

int Flags(const QLabel* label)
{
    return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

// A sibling that lies above the label's text and paints its background hides it.
QString Covered(const QLabel* label)
{
    const QRect text = label->fontMetrics().boundingRect(TextPlace(label), Flags(label), label->text()).translated(label->pos());
    const QObjectList& siblings = label->parentWidget()->children();
    for (qsizetype n = siblings.indexOf(label) + 1; n < siblings.size(); ++n) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[n]);
        if (sibling && !sibling->isHidden() && sibling->autoFillBackground() && sibling->geometry().intersects(text))
            return label->objectName() + " lies under " + sibling->objectName();
    }
    return {};
}

bool HasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Every caption, label and button text of the window that does not show whole.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (HasLetter(label->text()))
            cut << Cut(label, label->text(), TextPlace(label), Flags(label)) << Covered(label);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (HasLetter(button->text())) {
            const QSize needed = button->sizeHint();
            if (needed.width() > button->width() || needed.height() > button->height())
                cut << QStringLiteral("%1 \"%2\" needs %3 x %4").arg(button->objectName(), button->text()).arg(needed.width()).arg(needed.height());
        }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (HasLetter(frame->title())) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            if (!frame->rect().contains(title) || title.width() < frame->fontMetrics().horizontalAdvance(frame->title()))
                cut << QStringLiteral("%1 \"%2\" has %3 x %4").arg(frame->objectName(), frame->title()).arg(title.width()).arg(title.height());
        }
    cut.removeAll(QString());
    return cut;
}
}

// The digit 1 to 9 that the font writes widest.
int WidestDigit(const QFontMetrics& metrics)
{
    int widest = 1;
    for (int digit = 2; digit <= 9; ++digit)
        if (metrics.horizontalAdvance(QString::number(digit)) > metrics.horizontalAdvance(QString::number(widest)))
            widest = digit;
    return widest;
}

// The size of a technique's instance that makes its sentence longest: the cells of a subset,
// the lines of a fish; 1 for the others.
size_t LargestSize(Technique technique)
{
    switch (technique) {
    case Technique::NakedPair:
    case Technique::HiddenPair:
    case Technique::XWing:
    case Technique::FinnedXWing:
    case Technique::SashimiXWing: return 2;
    case Technique::NakedTriple:
    case Technique::HiddenTriple:
    case Technique::Swordfish:
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish: return 3;
    case Technique::NakedQuad:
    case Technique::HiddenQuad:
    case Technique::Jellyfish: return 4;
    default: return 1;
    }
}

// Every step sentence in its longest instance: each technique with each kind of unit it reads,
// with the most cells, digits and units it names, every number written with the widest digit.
// The templates of a sentence and of all its parts.
void CollectTemplates(const Sentence& sentence, std::set<std::string>& templates)
{
    templates.insert(sentence.strTemplate);
    for (const Sentence& part : sentence.colArgs)
        CollectTemplates(part, templates);
}

bool IsChain(Technique technique)
{
    return technique == Technique::XChain || technique == Technique::XYChain || technique == Technique::Aic;
}

// A chain technique's steps with the longest chain it reports: twelve nodes, each of three
// cells where the technique has groups, once for each way its ends meet (one digit at both,
// two digits in one cell, two digits in two cells).
std::vector<Step> LongestChainSteps(Technique technique, int digit)
{
    const int other = digit % 9 + 1;
    std::vector<Step> steps;
    for (const auto& [endDigit, endCell] : { std::pair(digit, 11 * digit), std::pair(other, 11 * digit),
             std::pair(other, 11 * other) }) {
        Chain chain;
        for (int node = 0; node < 12; ++node)
            chain.push_back({ std::vector<int>(technique == Technique::Aic ? 3 : 1, 11 * digit), digit, node % 2 == 1 });
        chain.front() = { { 11 * digit }, digit, false }; // the ends are cells, never groups
        chain.back() = { { endCell }, endDigit, true };
        std::vector<int> digits{ digit };
        if (endDigit != digit)
            digits.push_back(endDigit);
        steps.push_back({ technique, { 11 * digit, endCell }, {}, digits, {}, {}, { chain } });
    }
    return steps;
}

// The steps of ALS-XZ and of the forcing chains at their longest: sets of three cells,
// cases of twelve nodes, every form of a forcing chain's sentence.
std::vector<Step> LongestSetAndForcingSteps(Technique technique, int digit)
{
    const int cell = 11 * digit;
    const Unit unit{ Unit::Kind::Row, digit };
    if (technique == Technique::AlsXz) {
        const Chain set{ { { cell, cell, cell }, digit, true } };
        return { { technique, std::vector<int>(6, cell), { unit, unit }, { digit, digit }, {}, { { cell, digit } }, { set, set } } };
    }
    Chain longest;
    for (int node = 0; node < 12; ++node)
        longest.push_back({ { cell }, digit, node % 2 == 0 });
    const std::vector<Unit> own = technique == Technique::DigitForcingChain ? std::vector{ unit } : std::vector<Unit>{};
    std::vector<Unit> withPlace = own;
    withPlace.push_back(unit);
    return { { technique, { cell, cell, cell }, own, { digit, digit, digit }, { { cell, digit } }, {},
                 { longest, longest, longest } },
        { technique, { cell, cell }, own, { digit, digit }, { { cell, digit } }, {}, { longest, longest } },
        { technique, { cell }, own, { digit }, {}, { { cell, digit } }, { longest } },
        { technique, { cell }, withPlace, { digit }, {}, { { cell, digit } }, { longest } } };
}

std::vector<Sentence> LongestStepSentences(int digit)
{
    using Kind = Unit::Kind;
    std::vector<Sentence> sentences;
    const auto add = [&](const Step& step) {
        for (const Sentence& sentence : { DescribeStep(step), HintSentence(step) })
            if (!sentence.strTemplate.empty()
                && std::ranges::none_of(sentences, [&](const Sentence& s) { return s == sentence; }))
                sentences.push_back(sentence);
    };
    for (int t = 0; t < TechniqueCount; ++t) {
        const auto technique = Technique(t);
        if (IsChain(technique)) {
            for (const Step& step : LongestChainSteps(technique, digit))
                add(step);
            continue;
        }
        if (technique >= Technique::AlsXz) {
            for (const Step& step : LongestSetAndForcingSteps(technique, digit))
                add(step);
            continue;
        }
        const size_t size = LargestSize(technique);
        const bool finned = technique == Technique::FinnedXWing || technique == Technique::SashimiXWing
            || technique == Technique::FinnedSwordfish || technique == Technique::SashimiSwordfish;
        const bool fish = technique == Technique::XWing || technique == Technique::Swordfish || technique == Technique::Jellyfish
            || finned;
        const bool subset = size > 1 && !fish;
        for (const Kind first : { Kind::Row, Kind::Column, Kind::Block })
            for (const Kind second : { Kind::Row, Kind::Column, Kind::Block }) {
                Step step{ technique, {}, {}, {}, {}, {} };
                step.cells.assign(subset ? size : 4, 11 * digit);
                step.digits.assign(subset ? size : 3, digit);
                // A fish reads its base lines, then the lines that cover them, then a finned
                // fish its fin's block.
                step.units.assign(fish ? 2 * size : 3, Unit{ first, digit });
                step.units[1].kind = fish ? first : second;
                if (finned)
                    step.units.push_back(Unit{ Kind::Block, digit });
                // Four cells that lose a digit: the most that a finned fish on the shared sets names.
                step.eliminations.assign(4, CellDigit{ 11 * digit, digit });
                add(step);
            }
    }
    // Chains are said node by node: every kind of node once, first and following.
    const int cell = 11 * digit;
    for (const bool on : { false, true }) {
        const Chain chain{ { { cell }, digit, on }, { { cell, cell }, digit, !on }, { { cell }, digit, !on },
            { { cell, cell }, digit, on } };
        sentences.push_back(ChainSentence(chain));
        sentences.push_back(ChainSentence({ chain[1], chain[0] }));
    }
    return sentences;
}

class WindowSizeTest : public WindowTestCase {
    Q_OBJECT

    QAction* Action(const char* name) { return W().findChild<QAction*>(QString::fromLatin1(name)); }

    // Runs `inside` while the about box is open, then closes it.
    void WithAbout(const std::function<void(frmAbout&)>& inside)
    {
        QTimer::singleShot(0, this, [this, inside] {
            inside(*W().about);
            W().about->accept();
        });
        W().mnuInfo->trigger();
    }

    // Shows every text that the window shows at run time, each in its place.
    QStringList CutRunTimeTexts()
    {
        QStringList cut;
        for (int x = 0; x < 3000; x += 120) { // every hint of the toolbar
            W().barSymbol_MouseDown(x);
            cut << CutTexts(&W());
        }
        W().barSymbol_MouseUp();
        W().lblMessage->show(); // as while a puzzle is generated
        W().fmeGenerate->show();
        W().SetPanik("Cancel", W().TranslateText("Berechnung abbrechen"));
        W().SetProgressVisible(true);
        for (const char* status : { "Suche fixe Zahlen", "Teste Vorschläge", "Vorschläge zu rechnen:" }) {
            W().SetStatusLine(W().TranslateText(status) + (status[0] == 'V' ? " 123456" : ""));
            QTest::qWait(20);
            W().DoEvents();
            cut << CutTexts(&W());
        }
        cut.removeDuplicates();
        return cut;
    }

private slots:

    void everyTextShowsWholeInBothLanguages_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("zoom");
        QTest::newRow("Deutsch") << false << "100";
        QTest::newRow("English") << true << "100";
        QTest::newRow("Deutsch, 150 percent") << false << "150";
        QTest::newRow("English, 200 percent") << true << "200";
    }
    void everyTextShowsWholeInBothLanguages()
    {
        QFETCH(bool, english);
        QFETCH(QString, zoom);
        f->store->SaveSetting("Settings", "Zoom", zoom);
        f->Start();
        if (english)
            W().mnuLanguage->trigger();
        QCOMPARE(W().mnuSpiel->title(), QString(english ? "&Game" : "&Spiel"));
        const QStringList cut = CutTexts(&W()) + CutRunTimeTexts();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        WithAbout([](frmAbout& about) {
            const QStringList cut = CutTexts(&about);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        });
    }

    // The explanation line's texts at every zoom in both languages, each shown whole in it (scrolled where a
    // long chain needs more lines than it has).
    void theLongestExplanationShowsWhole_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<int>("zoom");
        for (const int zoom : { 100, 150, 200 }) {
            QTest::addRow("Deutsch, %d percent", zoom) << false << zoom;
            QTest::addRow("English, %d percent", zoom) << true << zoom;
        }
    }
    void theLongestExplanationShowsWhole()
    {
        QFETCH(bool, english);
        QFETCH(int, zoom);
        if (english)
            W().mnuLanguage->trigger();
        W().SetZoom(zoom);
        QLabel* line = W().lblExplain;
        const int digit = WidestDigit(line->fontMetrics());
        std::vector<Sentence> sentences = LongestStepSentences(digit);
        std::set<std::string> shownTemplates;
        for (const Sentence& sentence : sentences)
            CollectTemplates(sentence, shownTemplates);
        for (const std::string& text : LogicTexts()) // every template of the steps, at any depth
            QVERIFY2(text.find('%') == std::string::npos || text == RatingSentence(Technique::NakedSingle).strTemplate
                    || shownTemplates.contains(text),
                text.c_str());
        for (const Sentence& own : { clsStepExplainer::SomeNumberWrong, clsStepExplainer::NumberWrongAt(11 * digit),
                 clsStepExplainer::AllRight, clsStepExplainer::NoTechnique })
            sentences.push_back(own);
        QStringList cut;
        for (const Sentence& sentence : sentences) {
            line->setText(QString::fromStdString(W().module.Message(sentence)));
            QVERIFY(!line->text().contains('%'));
            QCoreApplication::processEvents(); // the explanation's scroll area fits the label to its text
            QVERIFY(line->width() <= W().scrExplain->viewport()->width());
            cut << Cut(line, line->text(), TextPlace(line), Flags(line));
        }
        for (int t = 0; t < TechniqueCount; ++t) { // the rating, with the technique's name translated
            W().explainer->ShowNotice(RatingSentence(Technique(t)));
            QVERIFY(line->text().startsWith(english ? "Difficulty: " : "Schwierigkeit: "));
            cut << Cut(line, line->text(), TextPlace(line), Flags(line));
        }
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // While a puzzle is entered and a note edited, nothing lies over the explanation.
    void nothingCoversTheExplanation_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 percent") << 100;
        QTest::newRow("200 percent") << 200;
    }
    void nothingCoversTheExplanation()
    {
        QFETCH(int, zoom);
        W().SetZoom(zoom);
        W().mnuPaper->trigger();
        QVERIFY(W().lblEntry->isVisible());
        W().explainer->ShowNotice(clsStepExplainer::NoTechnique);
        f->Cell(95)->setFocus();
        QTest::mouseDClick(f->Cell(95), Qt::LeftButton);
        QVERIFY(W().txtVorschlag->isVisible());
        const QRect line = W().scrExplain->geometry();
        for (const QWidget* control : W().centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != W().scrExplain && control->isVisible())
                QVERIFY2(!control->geometry().intersects(line), qPrintable(control->objectName()));
        QVERIFY(W().centralWidget()->rect().contains(line));
    }

    // Each button of the toolbar tells on hover what it does, in the window's language.
    void everyToolbarButtonHasItsTooltip_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Deutsch") << false;
        QTest::newRow("English") << true;
    }
    void everyToolbarButtonHasItsTooltip()
    {
        QFETCH(bool, english);
        if (english)
            W().mnuLanguage->trigger();
        QSet<QString> tips;
        for (int index = 1; index <= 9; ++index) {
            QToolButton* button = W().barSymbol->Button(index);
            if (index == 4) {
                QVERIFY(!button);
                continue;
            }
            const QPoint middle = button->rect().center();
            const QString source = clsSymbolBar::HintFor(PixelsToTwips(button->mapTo(W().barSymbol, middle).x()));
            const QString hint = W().module.TranslateText(source);
            QCOMPARE(hint != source, english);
            QToolTip::hideText();
            QTest::mouseMove(button, middle);
            QHelpEvent hover(QEvent::ToolTip, middle, button->mapToGlobal(middle));
            QApplication::sendEvent(button, &hover);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), hint);
            tips.insert(hint);
        }
        QCOMPARE(tips.size(), 8);
    }

    // At the first start the window is as large as three quarters of the screen's height allow.
    void theFirstStartFitsTheWindowToTheScreen()
    {
        f->CloseAndReopenStore();
        f->store->DeleteSetting("Settings", "Zoom");
        f->Start();
        const int room = W().screen()->availableGeometry().height() * 3 / 4;
        QCOMPARE(room, 576);
        QCOMPARE(W().Zoom(), 125); // 150 percent would be too high for a laptop's 768 pixels
        QVERIFY2(W().height() <= room, qPrintable(QString::number(W().height())));
        QCOMPARE(W().mnuZoomSteps[1]->isChecked(), true);
        QCOMPARE(f->store->GetSetting("Settings", "Zoom", "none"), QString("none"));
        W().mnuZoomIn->trigger(); // one step larger does not fit
        QVERIFY2(W().height() > room, qPrintable(QString::number(W().height())));
        f->CloseAndReopenStore(); // the chosen size is kept
        f->Start();
        QCOMPARE(W().Zoom(), 150);
    }

    // The zoom keys, pressed as a player does with Ctrl held (and Shift, where "+" needs
    // it), leave the candidates on show.
    void theZoomKeysKeepTheCandidates_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::newRow("Ctrl") << false;
        QTest::newRow("Ctrl and Shift") << true;
    }
    void theZoomKeysKeepTheCandidates()
    {
        QFETCH(bool, shift);
        W().board->mnuPossibilities->trigger();
        clsFieldBox* cell = f->Cell(45);
        cell->setFocus();
        QVERIFY(cell->ShowsCandidates());
        for (const auto& [key, percent] : { std::pair{ Qt::Key_Plus, "125" }, std::pair{ Qt::Key_Minus, "100" } }) {
            if (shift) // the keyboard makes Ctrl+Shift+= into the shortcut Ctrl++
                QTest::keyPress(cell, Qt::Key_Shift);
            QTest::keyPress(cell, Qt::Key_Control);
            QTest::keyClick(cell, key, Qt::ControlModifier);
            QTest::keyRelease(cell, Qt::Key_Control, Qt::ControlModifier);
            if (shift)
                QTest::keyRelease(cell, Qt::Key_Shift);
            QCOMPARE(f->store->GetSetting("Settings", "Zoom"), QString(percent));
            QVERIFY(cell->ShowsCandidates());
            QVERIFY(f->Cell(11)->ShowsCandidates());
        }
    }

    void allNinetyNineGamesCanBeReached()
    {
        const QString longName = QString("Sehr langer Name ").repeated(18) + "Ende";
        for (int slot = 1; slot <= 99; ++slot)
            f->store->SaveSetting("GameList", QString::number(slot), slot == 50 ? longName : QString("Spiel %1").arg(slot));
        f->Start();
        QMenu* games = W().mnuLoad;
        QCOMPARE(games->actions().size(), 100); // the hidden template and 99 games
        QAction* shortened = W().mnuLoadGame[50];
        QCOMPARE(shortened->toolTip(), longName);
        QVERIFY(shortened->text().startsWith("Sehr langer Name"));
        QVERIFY(shortened->text().endsWith("Ende"));
        QVERIFY(shortened->text().size() < 100);
        QVERIFY(games->toolTipsVisible());

        const QRect screen = W().screen()->availableGeometry();
        games->popup(screen.topLeft());
        QVERIFY(QTest::qWaitForWindowExposed(games));
        QCOMPARE(screen.height(), 768);
        QVERIFY2(games->height() <= screen.height(), qPrintable(QString::number(games->height())));
        for (int slot = 1; slot <= 99; ++slot) { // by keys, each entry comes into view
            QTest::keyClick(games, Qt::Key_Down);
            QCOMPARE(games->activeAction(), W().mnuLoadGame[slot]);
            QVERIFY(games->rect().contains(games->actionGeometry(W().mnuLoadGame[slot])));
        }
        games->hide();
    }

    void theZoomScalesTheWindowAsOneAndIsKept()
    {
        const QSize client = W().centralWidget()->size();
        const QSize window = W().size();
        const QRect cell = f->Cell(45)->geometry();
        QAction* larger = Action("mnuZoomIn");
        QVERIFY(larger);
        QCOMPARE(larger->shortcuts(), QList<QKeySequence>({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) }));
        QCOMPARE(Action("mnuZoomOut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(W().mnuZoom->parent(), W().mnuSpiel);

        const QList<std::pair<QKeyCombination, QString>> steps{ { Qt::CTRL | Qt::Key_Plus, "125" }, { Qt::CTRL | Qt::Key_Equal, "150" },
            { Qt::CTRL | Qt::Key_Minus, "125" }, { Qt::CTRL | Qt::Key_Plus, "150" }, { Qt::CTRL | Qt::Key_Plus, "175" },
            { Qt::CTRL | Qt::Key_Plus, "200" }, { Qt::CTRL | Qt::Key_Plus, "200" } };
        for (const auto& [keys, percent] : steps) {
            QTest::keyClick(f->Cell(45), keys.key(), keys.keyboardModifiers());
            QCOMPARE(f->store->GetSetting("Settings", "Zoom"), percent);
        }
        for (int restart = 0; restart < 2; ++restart) {
            QCOMPARE(W().centralWidget()->size(), 2 * client);
            QCOMPARE(W().width(), 2 * window.width());
            QVERIFY(W().height() >= 2 * window.height() - 8);
            QCOMPARE(f->Cell(45)->geometry(), QRect(2 * cell.topLeft(), 2 * cell.size()));
            QCOMPARE(f->Cell(45)->font().pointSizeF(), 24.0);
            QCOMPARE(W().Frame2->font().pointSizeF(), 2 * 8.25);
            QCOMPARE(W().mnuZoomSteps.back()->isChecked(), true);
            WithAbout([](frmAbout& about) {
                QCOMPARE(about.size(), QSize(990, 668));
                QCOMPARE(about.lblTitle->font().pointSizeF(), 36.0);
            });
            f->CloseAndReopenStore(); // the next start keeps the size
            f->Start();
        }
        W().mnuZoomSteps.front()->trigger();
        QCOMPARE(f->store->GetSetting("Settings", "Zoom"), QString("100"));
        QCOMPARE(W().size(), window);
        QCOMPARE(f->Cell(45)->geometry(), cell);
    }
};

QTEST_MAIN(WindowSizeTest)
#include "WindowSizeTest.moc"
