#pragma once

#include <QList>
#include <QWidget>

class CellBinding;
class Project;
class QLineEdit;

// The book's facts and its author (the first row of the flat data).
class GeneralTab : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    QLineEdit *txtGeneralTitle = nullptr;
    QLineEdit *txtGeneralSubtitle = nullptr;
    QLineEdit *txtGeneralSerie = nullptr;
    QLineEdit *txtGeneralVolume = nullptr;
    QLineEdit *txtGeneralGenre = nullptr;
    QLineEdit *txtGeneralLicense = nullptr;
    QLineEdit *txtGeneralAuthor = nullptr;
    QLineEdit *txtGeneralEmail = nullptr;

private:
    QList<CellBinding *> m_bindings; // by flat data column
};
