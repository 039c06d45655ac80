import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'O modo estrito não está ativo',
  'keys.noRecoveryCode': 'Esta conta não tem código de recuperação',
  'keys.thatWasADifferentAccount': 'Esse acesso era de outra conta, então nada mudou.',
  'keys.confirmedNowChange': 'Confirmado. Agora você pode alterar a configuração de criptografia.',
  'keys.confirmItsYou': 'Confirme que é você',
  'keys.confirmBanner': 'Entre de novo com a mesma conta para confirmar esta alteração.',
  'keys.confirmItsYouFirst': 'Para alterar isso, confirme primeiro que é você: entre de novo e tente outra vez.',
  'keys.unlockFirst': 'Desbloqueie primeiro',
  'keys.noKeyRecord': 'Nenhum registro de chave',
  'keys.thatRecoveryCodeIsNotRight': 'Esse código de recuperação não está correto.',
  'keys.thatPassphraseIsNotRight': 'Essa frase secreta não está correta.',
  'keys.serverKeyDiffers': 'O serviço oferece uma chave diferente da que este dispositivo lembra. Este dispositivo continua usando a sua.',
  'keys.itemsCouldNotBeDecrypted': {
    one: 'Não foi possível descriptografar {count} item. A sincronização vai pedi-lo de novo.',
    many: 'Não foi possível descriptografar {count} de itens. A sincronização vai pedi-los de novo.',
    other: 'Não foi possível descriptografar {count} itens. A sincronização vai pedi-los de novo.',
  },
  'keys.badKeyReply': 'O serviço de chaves enviou uma resposta ilegível.',
  'keys.itemsKeptAside': {
    one: '{count} item da sincronização estava danificado e foi deixado de fora; todo o resto está aqui.',
    many: '{count} de itens da sincronização estavam danificados e foram deixados de fora; todo o resto está aqui.',
    other: '{count} itens da sincronização estavam danificados e foram deixados de fora; todo o resto está aqui.',
  },
} satisfies TranslationTable;
