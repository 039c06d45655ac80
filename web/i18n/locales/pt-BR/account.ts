import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Tem certeza absoluta?',
  'account.absolutelySureBody': 'Todas as tarefas, listas e configurações da sua conta serão apagadas para sempre, em todos os dispositivos.',
  'account.deleteTypeTitle': 'Uma última verificação',
  'account.deleteTypeBody': 'Digite {word} para excluir sua conta.',
  'account.deleteTypeWord': 'EXCLUIR',
  'account.deleteMyAccount': 'Excluir minha conta',
  'account.deleteAccount': 'Excluir conta',
  'account.signInIntro': 'Entre para sincronizar suas tarefas entre dispositivos. Sem conta, tudo fica neste computador.',
  'account.orEmail': 'ou com e-mail',
  'account.syncErrorWith': 'Erro de sincronização: {error}',
  'account.signedOut': 'Desconectado',
} satisfies TranslationTable;
