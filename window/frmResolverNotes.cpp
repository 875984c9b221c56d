// Notes attached to cells, and the seven pens with their captions.
#include "frmResolver.h"

#include "clsBoard.h"
#include "clsSettingsStore.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The placeholders are written into the boxes as real text, translated. eventFilter compares
// against the translated text to clear them on a click.
const QString NotePlaceholder = QStringLiteral("Feldnotizen schreiben Sie hier");
const QString CaptionPlaceholder = QStringLiteral("Verwendung");
}

void frmResolver::ConnectNotesAndPens()
{
    // Touching any cell closes the note editor without saving, and clears its Tag so no later save
    // has a target.
    connect(board, &clsBoard::cellTouched, this, [this] {
        txtVorschlag->hide();
        cmdSaveNotes->hide();
        cmdSaveNotes->setProperty("Tag", QString());
    });
    connect(board, &clsBoard::cellDoubleClicked, this, &frmResolver::txtField_DblClick);
    connect(cmdSaveNotes, &QPushButton::clicked, this, &frmResolver::cmdSaveNotes_Click);
    // Pressing Enter in either box works like its save button.
    connect(txtVorschlag, &QLineEdit::returnPressed, this, &frmResolver::cmdSaveNotes_Click);
    connect(cmdSaveVerwendung, &QPushButton::clicked, this, &frmResolver::cmdSaveVerwendung_Click);
    connect(txtVerwendung, &QLineEdit::returnPressed, this, &frmResolver::cmdSaveVerwendung_Click);
    // The boxes are watched for Escape and clicks, and the pen labels for clicks.
    txtVorschlag->installEventFilter(this);
    txtVerwendung->installEventFilter(this);
    txtVorschlag->setProperty("placeholder", NotePlaceholder); // follows the language (ShowInLanguage)
    txtVerwendung->setProperty("placeholder", CaptionPlaceholder);
    for (QLabel* pen : lblBlack)
        pen->installEventFilter(this);
}

bool frmResolver::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in either box closes it through EscapeFrom and is consumed. Other keys pass on.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        for (QLineEdit* box : { txtVorschlag, txtVerwendung })
            if (watched == box) {
                EscapeFrom(box);
                return true;
            }
    // Every event other than a mouse press goes on unchanged.
    if (event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    // A click into a box that shows its placeholder empties it for typing.
    for (auto [box, placeholder] : { std::pair{ txtVorschlag, NotePlaceholder }, std::pair{ txtVerwendung, CaptionPlaceholder } })
        if (watched == box && box->text() == module.TranslateText(placeholder))
            box->clear();
    const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    // Only a left press selects a pen, and the press still passes on afterwards.
    for (int n = 0; n <= 6; ++n)
        if (watched == lblBlack[n] && left)
            lblBlack_Click(n);
    return QMainWindow::eventFilter(watched, event);
}

void frmResolver::txtField_DblClick(int index)
{
    const QString note = board->txtField(index)->Note();
    // An empty note shows the translated placeholder as text, which the first click into the box
    // clears.
    txtVorschlag->setText(note.isEmpty() ? module.TranslateText(NotePlaceholder) : note);
    txtVorschlag->show();
    cmdSaveNotes->show();
    // The Tag holds the cell index for cmdSaveNotes_Click.
    cmdSaveNotes->setProperty("Tag", QString::number(index));
    txtVorschlag->setFocus();
    // A position past the end puts the cursor at the end of the text.
    txtVorschlag->setCursorPosition(999);
}

void frmResolver::cmdSaveNotes_Click()
{
    // An empty Tag reads as 0. The null check returns when no cell has that index.
    const int index = cmdSaveNotes->property("Tag").toString().toInt();
    clsFieldBox* cell = board->txtField(index);
    if (!cell)
        return;
    cell->setFocus(); // the cell becomes the current cell; its focus handling closes the box
    cell->SetNote(txtVorschlag->text());
    cmdSaveNotes->setProperty("Tag", QString());
    txtVorschlag->hide();
    cmdSaveNotes->hide();
}

void frmResolver::DeleteNotes()
{
    board->DelPos(); // a cell that leaves candidate mode gets its digit font back
    for (clsFieldBox* cell : board->Cells()) {
        // Both the tag and the note of every cell are cleared.
        cell->SetTag(QString());
        cell->SetNote(QString());
    }
}

void frmResolver::lblBlack_Click(int n)
{
    for (QLabel* pen : lblBlack)
        pen->setFrameShape(QFrame::NoFrame);
    lblBlack[n]->setFrameShape(QFrame::Box);
    mnuPenColor[n]->setChecked(true);
    // The pen's colour is the background of its label.
    state.lngPenColor = lblBlack[n]->palette().color(QPalette::Window);
    // The Tag remembers which of pens 0 to 6 the caption belongs to.
    txtVerwendung->setProperty("Tag", QString::number(n));
    txtVerwendung->show();
    cmdSaveVerwendung->show();
    // An empty caption shows the translated placeholder instead.
    txtVerwendung->setText(lblBlack[n]->text().isEmpty() ? module.TranslateText(CaptionPlaceholder) : lblBlack[n]->text());
}

void frmResolver::cmdSaveVerwendung_Click()
{
    const int n = txtVerwendung->property("Tag").toString().toInt();
    lblBlack[n]->setText(txtVerwendung->text());
    txtVerwendung->hide();
    cmdSaveVerwendung->hide();
    // The caption is shown at once, and saving it under Color plus the pen number happens
    // afterwards.
    TellIfNotStored(store.SaveSetting(QStringLiteral("Settings"), QStringLiteral("Color%1").arg(n), txtVerwendung->text()),
        "Die Beschriftung des Stifts konnte nicht gespeichert werden.");
}

void frmResolver::LoadPenCaptions()
{
    // One caption is read for each of pens 0 to 6.
    for (int n = 0; n <= 6; ++n)
        lblBlack[n]->setText(store.GetSetting(QStringLiteral("Settings"), QStringLiteral("color%1").arg(n)));
}
