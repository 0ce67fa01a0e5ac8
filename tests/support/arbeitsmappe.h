#pragma once
// Reads a written workbook the way a spreadsheet program does (the system interpreter with the
// packaged openpyxl): the values of every non-empty cell, row by row, joined by "|".
#include <QString>
#include <QStringList>

// Fails the calling test (and returns "") when the workbook cannot be read.
QString ArbeitsmappeZellen(const QString &datei);

// Runs a program of the system interpreter (with openpyxl) on the arguments; its output, or ""
// after failing the calling test.
QString PythonAusfuehren(const QString &programm, const QStringList &argumente);
