/*
 * Carries out the dialog service with Qt widgets. Each box gets the owner window and the zoomed
 * program font, and is run modally. Message box results are mapped back to MsgBox codes. The
 * message and input boxes are built by separate methods, so they can be looked at without being
 * shown.
 */
#include "QtDialogService.h"

#include "Twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>

QFont QtDialogService::ZoomedFont()
{
    QFont font = QApplication::font();
    // The point size is -1 when the font was set in pixels; then the pixel size is scaled by the
    // zoom factor instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(Points(font.pointSizeF()));
    else
        font.setPixelSize(qRound(font.pixelSize() * ZoomFactor()));
    return font;
}

std::unique_ptr<QMessageBox> QtDialogService::BuildMessageBox(const std::string& prompt, int buttons, const std::string& title) const
{
    // The unique_ptr deletes the box once the caller is done with it, even though it has a parent.
    auto box = std::make_unique<QMessageBox>(owner);
    box->setFont(ZoomedFont());
    box->setWindowTitle(QString::fromStdString(title));
    // The service's prompts use CrLf line breaks; the box gets plain newlines.
    box->setText(QString::fromStdString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    switch (buttons) {
    case MsgBox::OkCritical:
        box->setIcon(QMessageBox::Critical);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MsgBox::YesNoQuestion:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgBox::YesNoCancelQuestion: // Escape and the window's close button cancel
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgBox::OkCancelExclamation:
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgBox::OkInformation:
        box->setIcon(QMessageBox::Information);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    default: // 48 and anything else: OK with an exclamation mark
        box->setIcon(QMessageBox::Warning);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    }
    return box;
}

int QtDialogService::ShowMessage(const std::string& prompt, int buttons, const std::string& title)
{
    // The box is built, run and destroyed within this one expression.
    switch (BuildMessageBox(prompt, buttons, title)->exec()) {
    case QMessageBox::Ok:
        return MsgBox::Ok;
    case QMessageBox::Yes:
        return MsgBox::Yes;
    case QMessageBox::No:
        return MsgBox::No;
    default:
        // Any other result, such as Escape or the close button: a Yes/No box counts it as No,
        // since it has no Cancel button; every other kind counts it as Cancel.
        return buttons == MsgBox::YesNoQuestion ? MsgBox::No : MsgBox::Cancel;
    }
}

std::unique_ptr<QInputDialog> QtDialogService::BuildInputDialog(const QString& prompt, const QString& title) const
{
    auto box = std::make_unique<QInputDialog>(owner);
    box->setFont(ZoomedFont());
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    return box;
}

QString QtDialogService::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const auto box = BuildInputDialog(prompt, title);
    box->setTextValue(defaultText);
    // Cancelling gives the empty text, the same result as confirming an empty entry.
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}

int QtDialogService::ChooseItem(const QString& prompt, const QString& title, const QStringList& items)
{
    const auto box = BuildInputDialog(prompt, title);
    box->setOption(QInputDialog::UseListViewForComboBoxItems); // every item in sight
    box->setComboBoxItems(items);
    // The index is -1 on Cancel, and also when the chosen text is not among the items.
    return box->exec() == QDialog::Accepted ? int(items.indexOf(box->textValue())) : -1;
}

QString QtDialogService::SaveFileName(const QString& title, const QString& suggestedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(owner, title, suggestedPath, filter);
}

QString QtDialogService::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

void QtDialogService::Beep()
{
    QApplication::beep();
}

DialogService::PrinterChoice QtDialogService::ChoosePrinter(QPrinter& printer)
{
    // With no printer installed, no dialog is shown at all.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return PrinterChoice::NoPrinter;
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted ? PrinterChoice::Chosen : PrinterChoice::Cancelled;
}
