import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Aggiungi',
  'common.cancel': 'Annulla',
  'common.undo': 'Annulla',
  'common.today': 'Oggi',
  'common.tomorrow': 'Domani',
  'common.calendar': 'Calendario',
  'common.focus': 'Concentrazione',
  'common.resolutions': 'Propositi',
  'common.bucketList': 'Lista dei desideri',
  'common.statistics': 'Statistiche',
  'common.close': 'Chiudi',
  'common.dismiss': 'Ignora',
  'common.somethingWentWrong': 'Qualcosa è andato storto',
  'common.yourTasksAreSafeOnThis': 'Le tue attività sono al sicuro su questo dispositivo. È la schermata a non funzionare, non i tuoi dati.',
  'common.ifYouTellUsAboutThis': 'Se ce lo segnali, le righe qui sotto sono la parte utile.',
  'common.folder': 'Cartella',
  'common.filter': 'Filtro',
  'common.open': 'Apri',
  'common.min': '{m} min',
} satisfies TranslationTable;
