import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Se repite a partir de la fecha',
  'taskDetail.repeatsFromDateWithDeadline': 'Se repite a partir de la fecha; la fecha límite se mueve con ella',
  'taskDetail.repeatsFromDeadline': 'Se repite a partir de la fecha límite',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Añade una fecha o una fecha límite para que la repetición sepa por dónde empezar',
} satisfies TranslationTable;
