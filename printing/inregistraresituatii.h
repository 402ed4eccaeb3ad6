#pragma once

// The runners of the statements, the envelope and the price offer, registered with the report viewer.
void inregistreazaSituatii();
