#pragma once

// The windows of the "SITUATII" command keys: each report dialog shown modally over the main window.
void inregistreazaDialoguriSituatii();
