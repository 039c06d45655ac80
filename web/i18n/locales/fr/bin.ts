import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Supprimées récemment',
  'bin.hint': 'Les tâches supprimées restent ici 30 jours, puis sont supprimées définitivement.',
  'bin.empty': 'Rien n’a été supprimé ces 30 derniers jours.',
  'bin.restore': 'Restaurer',
  'bin.restoreNamed': 'Restaurer « {title} »',
  'bin.restoreAll': 'Tout restaurer',
  'bin.emptyBin': 'Tout supprimer définitivement',
  'bin.deleteForever': 'Supprimer définitivement',
  'bin.deleteForeverNamed': 'Supprimer « {title} » définitivement',
  'bin.deleted': 'Supprimée le {date}',
  'bin.daysLeft': { one: '{count} jour restant', many: '{count} de jours restants', other: '{count} jours restants' },
  'bin.files': { one: '{count} fichier', many: '{count} de fichiers', other: '{count} fichiers' },
  'bin.restoredTo': 'Restaurée dans {list}',
  'bin.restoredCount': { one: '{count} tâche restaurée', many: '{count} de tâches restaurées', other: '{count} tâches restaurées' },
  'bin.foreverTitle': 'Supprimer « {title} » définitivement ?',
  'bin.foreverHint': 'Son texte et ses fichiers sont supprimés sur tous les appareils. Cette action est irréversible.',
  'bin.foreverManyTitle': { one: 'Supprimer {count} tâche définitivement ?', many: 'Supprimer {count} de tâches définitivement ?', other: 'Supprimer {count} tâches définitivement ?' },
  'bin.foreverHintMany': 'Leur texte et leurs fichiers sont supprimés sur tous les appareils. Cette action est irréversible.',
  'bin.deletedForGood': 'Supprimée définitivement',
} satisfies TranslationTable;
