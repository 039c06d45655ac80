import type { TranslationTable } from '../../types';

export default {
  'importCard.title': 'Vindo de outro app?',
  'importCard.body': 'Traga suas tarefas: o Quorvane lê os arquivos que outros gerenciadores de tarefas exportam, ou uma lista que você colar.',
  'importCard.import': 'Importar',
  'importCard.dismiss': 'Não mostrar de novo',
} satisfies TranslationTable;
