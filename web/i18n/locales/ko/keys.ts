import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': '엄격 모드가 켜져 있지 않습니다',
  'keys.noRecoveryCode': '이 계정에는 복구 코드가 없습니다',
  'keys.thatWasADifferentAccount': '다른 계정의 로그인이어서 아무것도 변경되지 않았습니다.',
  'keys.confirmedNowChange': '확인되었습니다. 이제 암호화 설정을 변경할 수 있습니다.',
  'keys.confirmItsYou': '본인 확인',
  'keys.confirmBanner': '이 변경을 확인하려면 같은 계정으로 다시 로그인하세요.',
  'keys.confirmItsYouFirst': '이를 변경하려면 먼저 본인임을 확인하세요. 다시 로그인한 후 한 번 더 시도하세요.',
  'keys.unlockFirst': '먼저 잠금을 해제하세요',
  'keys.noKeyRecord': '키 기록이 없습니다',
  'keys.thatRecoveryCodeIsNotRight': '복구 코드가 올바르지 않습니다.',
  'keys.thatPassphraseIsNotRight': '암호 문구가 올바르지 않습니다.',
  'keys.serverKeyDiffers': '서비스가 이 기기가 기억하는 키와 다른 키를 제공합니다. 이 기기는 자신의 키를 계속 사용합니다.',
  'keys.itemsCouldNotBeDecrypted': { other: '항목 {count}개를 복호화할 수 없습니다. 동기화에서 다시 요청합니다.' },
  'keys.badKeyReply': '키 서비스가 읽을 수 없는 응답을 보냈습니다.',
  'keys.itemsKeptAside': { other: '동기화로 받은 항목 {count}개가 손상되어 제외했습니다. 나머지는 모두 있습니다.' },
} satisfies TranslationTable;
