#pragma once

#include "gadgets_export.h"

#include <QPrintDialog>

class Designer;
class QPrinter;

/// The print dialog of the current electric scheme or drawing sheet. For a sheet the printer is
/// prepared with the sheet's pages, orientation and a full page without margins. Accepting prints
/// through the designer behind the wait cursor; failures become a warning, never an exception.
class GADGETS_EXPORT PrintDialog : public QPrintDialog
{
    Q_OBJECT

public:
    PrintDialog(Designer* designer, QWidget* parent = nullptr);
    PrintDialog(Designer* designer, QPrinter* printer, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void initialize();
    /// Prints on the dialog's printer; the exceptions of the designers go to the caller.
    void print();

private:
    Designer* designer;
};
