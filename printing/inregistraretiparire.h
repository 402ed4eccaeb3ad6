#pragma once

// The printouts of documents (invoice, receipt), the printing socket and the report viewer of
// rapoarte::arata, registered at start-up.
void inregistreazaTiparire();
