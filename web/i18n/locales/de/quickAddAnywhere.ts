import type { TranslationTable } from '../../types';

export default {
  'quickAddAnywhere.menu': 'Aufgabe hinzufügen…',
  'quickAddAnywhere.footer': 'Eingabe zum Hinzufügen, Esc zum Schließen',
  'quickAddAnywhere.group': 'Tastatur',
  'quickAddAnywhere.setting': 'Aufgaben von überall hinzufügen',
  'quickAddAnywhere.hint': 'Drücke {keys} in einer beliebigen App, um eine Aufgabe hinzuzufügen, ohne Quorvane zu öffnen.',
  'quickAddAnywhere.wayland': 'Unter Wayland darf keine App ein globales Tastenkürzel belegen. Lege in den Tastatureinstellungen deines Desktops eines an, das diesen Befehl ausführt:',
  'quickAddAnywhere.keys': 'Tastenkürzel',
  'quickAddAnywhere.recording': 'Neue Tasten drücken…',
  'quickAddAnywhere.change': 'Ändern',
  'quickAddAnywhere.useDefault': '{keys} verwenden',
  'quickAddAnywhere.recordingHintPc': 'Drücke die gewünschten Tasten, zum Beispiel Strg+Alt+N. Esc bricht ab.',
  'quickAddAnywhere.reserved': '{keys} gehört dem System. Wähle andere Tasten.',
  'quickAddAnywhere.needsModifierPc': 'Nutze zwei Umschalttasten mit einer Taste, zum Beispiel Strg+Alt+N, oder Strg mit Leertaste.',
  'quickAddAnywhere.unsupported': 'Diese Taste kann nicht Teil des Kürzels sein. Versuche einen Buchstaben, eine Ziffer oder die Leertaste.',
  'quickAddAnywhere.taken': '{keys} wird schon von einer anderen App genutzt. Wähle andere Tasten.',
  'quickAddAnywhere.systemMac': 'Das System hat dieses Kürzel nicht erlaubt. Wähle andere Tasten.',
  'quickAddAnywhere.failed': 'Quorvane konnte {keys} nicht als Kürzel übernehmen. Wähle andere Tasten.',
  'quickAddAnywhere.command': 'Befehl, der das schnelle Hinzufügen öffnet',
  'quickAddAnywhere.copy': 'Kopieren',
  'quickAddAnywhere.copied': 'Kopiert',
} satisfies TranslationTable;
