import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Ajouter',
  'common.cancel': 'Annuler',
  'common.undo': 'Annuler',
  'common.today': 'Aujourd’hui',
  'common.tomorrow': 'Demain',
  'common.calendar': 'Calendrier',
  'common.focus': 'Concentration',
  'common.resolutions': 'Résolutions',
  'common.bucketList': 'Liste de rêves',
  'common.statistics': 'Statistiques',
  'common.close': 'Fermer',
  'common.dismiss': 'Ignorer',
  'common.somethingWentWrong': 'Une erreur s’est produite',
  'common.yourTasksAreSafeOnThis': 'Vos tâches sont en sécurité sur cet appareil. C’est l’écran qui échoue, pas vos données.',
  'common.ifYouTellUsAboutThis': 'Si vous nous le signalez, les lignes ci-dessous sont la partie utile.',
  'common.folder': 'Dossier',
  'common.filter': 'Filtre',
  'common.open': 'Ouvrir',
  'common.min': '{m} min',
} satisfies TranslationTable;
