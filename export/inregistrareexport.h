#pragma once

// The export window of the key EXPORT:WINMENTOR (batch printing's "E&xporta WinMentor").
void inregistreazaExport();
