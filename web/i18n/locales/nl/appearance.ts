import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'Systeem',
  'appearance.light': 'Licht',
  'appearance.dark': 'Donker',
  'appearance.trueBlack': 'Echt zwart',
  'appearance.trueBlackHint': 'In de donkere modus een puur zwarte achtergrond: prettiger voor OLED-schermen.',
  'appearance.customColour': 'Eigen kleur',
  'appearance.customColourHint': 'Elke kleur die je wilt; lichtere en donkerdere tinten volgen eruit.',
  'appearance.pickAColour': 'Kies een kleur',
  'appearance.whichSideTheTickSitsOn': 'Aan welke kant van een taak het vinkvakje staat.',
  'appearance.seasonal': 'Seizoenseffecten',
  'appearance.snowAgain': 'Laat het opnieuw sneeuwen',
  'appearance.fireworksAgain': 'Nog een keer vuurwerk',
  'appearance.seasonalHint': 'Sneeuw in december en vuurwerk met Nieuwjaar.',
  'appearance.snowNote': 'Sneeuw tot {date} · uit te zetten in Instellingen → Weergave',
  'appearance.fireworksNote': 'Vuurwerk tot {date} · uit te zetten in Instellingen → Weergave',
} satisfies TranslationTable;
