#pragma once

class QString;

// The program's version text, shown in the logs and the about box.
QString getVersion();
