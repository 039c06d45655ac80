import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'System',
  'appearance.light': 'Hell',
  'appearance.dark': 'Dunkel',
  'appearance.trueBlack': 'Echtes Schwarz',
  'appearance.trueBlackHint': 'Im dunklen Modus ein rein schwarzer Hintergrund: schonender für OLED-Bildschirme.',
  'appearance.customColour': 'Eigene Farbe',
  'appearance.customColourHint': 'Jede Farbe, die du magst; hellere und dunklere Töne ergeben sich daraus.',
  'appearance.pickAColour': 'Farbe wählen',
  'appearance.whichSideTheTickSitsOn': 'Auf welcher Seite einer Aufgabe das Abhakfeld sitzt.',
  'appearance.seasonal': 'Jahreszeit-Effekte',
  'appearance.snowAgain': 'Noch einmal schneien lassen',
  'appearance.fireworksAgain': 'Noch einmal Feuerwerk',
  'appearance.seasonalHint': 'Schnee im Dezember und Feuerwerk zu Neujahr.',
  'appearance.snowNote': 'Schnee bis {date} · abschalten unter Einstellungen → Darstellung',
  'appearance.fireworksNote': 'Feuerwerk bis {date} · abschalten unter Einstellungen → Darstellung',
} satisfies TranslationTable;
