import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Quorvane openen',
  'menuBar.quit': 'Quorvane afsluiten',
  'menuBar.tooltipNone': 'Quorvane: niets meer voor vandaag',
  'menuBar.tooltip': { one: 'Quorvane: nog {count} ding voor vandaag', other: 'Quorvane: nog {count} dingen voor vandaag' },
  'menuBar.addPlaceholder': 'Taak voor vandaag toevoegen',
  'menuBar.stillRunningTitle': 'Quorvane draait nog',
  'menuBar.stillRunningLinux': 'Het staat in het systeemvak, dus herinneringen gaan nog af. Open het menu van het pictogram en kies ‘Quorvane afsluiten’ om te stoppen.',
  'menuBar.settingTray': 'Quorvane in het systeemvak houden',
  'menuBar.hintLinux': 'De taken en gewoonten van vandaag één klik weg, en herinneringen gaan af nadat je het venster sluit.',
} satisfies TranslationTable;
