import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Erro de rede',
  'api.notSignedIn': 'Não conectado',
  'api.signInFirst': 'Entre primeiro',
  'api.timedOut': 'Nenhuma resposta chegou a tempo, então não foi possível buscar. Tente de novo.',
  'api.tooLarge': 'A resposta era maior do que o programa lê, então não foi possível buscar.',
} satisfies TranslationTable;
