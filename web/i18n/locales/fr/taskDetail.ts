import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Se répète à partir de la date',
  'taskDetail.repeatsFromDateWithDeadline': 'Se répète à partir de la date\u00a0; l’échéance suit',
  'taskDetail.repeatsFromDeadline': 'Se répète à partir de l’échéance',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Ajoutez une date ou une échéance pour que la répétition sache où commencer',
} satisfies TranslationTable;
