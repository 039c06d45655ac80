import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Toevoegen',
  'common.cancel': 'Annuleren',
  'common.undo': 'Ongedaan maken',
  'common.today': 'Vandaag',
  'common.tomorrow': 'Morgen',
  'common.calendar': 'Agenda',
  'common.focus': 'Focus',
  'common.resolutions': 'Voornemens',
  'common.bucketList': 'Bucketlist',
  'common.statistics': 'Statistieken',
  'common.close': 'Sluiten',
  'common.dismiss': 'Sluiten',
  'common.somethingWentWrong': 'Er ging iets mis',
  'common.yourTasksAreSafeOnThis': 'Je taken zijn veilig op dit apparaat. Het scherm faalt, niet je gegevens.',
  'common.ifYouTellUsAboutThis': 'Als je dit aan ons meldt, zijn de regels hieronder het nuttige deel.',
  'common.folder': 'Map',
  'common.filter': 'Filter',
  'common.open': 'Openen',
  'common.min': '{m} min',
} satisfies TranslationTable;
