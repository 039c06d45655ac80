import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': 'Marquer « {title} » comme faite',
  'reviewTidy.delete': 'Supprimer « {title} »',
  'reviewTidy.deleted': 'Tâche supprimée, des bilans et de l’historique aussi',
} satisfies TranslationTable;
