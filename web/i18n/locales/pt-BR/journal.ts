import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Diário',
  'journal.label': 'Diário',
  'journal.placeholder': 'Algumas palavras sobre hoje, se quiser.',
  'journal.openMenu': 'Abrir menu',
  'journal.count': { one: '{count} registro', many: '{count} de registros', other: '{count} registros' },
  'journal.off': 'O diário está desativado.',
  'journal.turnOn': 'Ativar',
  'journal.empty': 'Nenhum registro ainda. Escreva uma linha na página Hoje e ela aparece aqui.',
  'journal.hint': 'Clique em um registro para alterá-lo; apague o texto para excluí-lo.',
  'journal.entryLabel': 'Registro do diário de {date}',
} satisfies TranslationTable;
