import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Quorvane 업데이트 중…',
  'atRest.upgradingBody': '이제 Quorvane는 이 컴퓨터에서도 할 일을 암호화해 보관합니다. 한 번만 진행되며 몇 초 걸립니다. Quorvane가 자동으로 다시 시작됩니다.',
  'atRest.lockedTitle': 'Quorvane가 아직 데이터를 열 수 없습니다',
  'atRest.lockedBody':
    '이 컴퓨터의 할 일은 시스템 키체인에 보관된 키로 암호화되어 있는데, Quorvane가 방금 그 키를 읽지 못했습니다. 아무것도 변경되지 않았습니다. 컴퓨터가 Quorvane의 키체인 사용을 허용할지 물었다면 허용한 뒤 다시 시도하세요.',
  'atRest.linuxKeyring': 'Linux에서는 키체인이 키링(GNOME Keyring, KWallet 또는 KeePassXC)입니다. 키링을 열어 잠금을 해제한 뒤 다시 시도를 선택하세요.',
  'atRest.tryAgain': '다시 시도',
  'atRest.keychainWaitTitle': '키체인을 기다리는 중…',
  'atRest.keychainWaitBody':
    '이 컴퓨터에 있는 작업의 키는 시스템 키체인에 보관되어 있습니다. 키링 암호를 묻는 창이 나타나면 입력하세요. 그러면 Quorvane이 계속 진행합니다. 취소해도 Quorvane은 아무것도 바꾸지 않습니다. 작업과 그 키는 그대로 남습니다.',
  'atRest.keychainNewTitle': '키체인을 준비하는 중…',
  'atRest.keychainNewBody':
    'Quorvane은 이 컴퓨터의 작업을 암호화하는 키를 시스템 키체인에 보관합니다. 시스템이 새 키링의 암호를 정하라고 요청할 수 있습니다. 나중에 키링 잠금을 해제할 때 쓰이니 기억할 수 있는 암호를 고르세요. 취소하면 Quorvane은 이 컴퓨터의 사본을 암호화하지 않고 실행됩니다.',
  'atRest.missingTitle': 'Quorvane가 할 일의 키를 찾을 수 없습니다',
  'atRest.missingBody':
    '이 컴퓨터의 할 일은 시스템 키체인에 보관된 키로 암호화되어 있는데, 그 키가 더 이상 없습니다. 키체인이 초기화되면 이런 일이 생길 수 있습니다. 키체인을 되찾을 수 있다면 되찾은 뒤 다시 시도하거나, 새로 시작하세요. 새로 시작하면 이 컴퓨터에서 Quorvane가 빈 상태로 열립니다.',
  'atRest.signInTitle': '로그인하여 할 일 열기',
  'atRest.missingBodyAccount':
    '지금은 Quorvane가 이 컴퓨터에서 할 일을 열 수 없습니다. 계정이 있나요? 로그인하면 키를 되찾을 수 있고, 아직 동기화되지 않은 변경 사항까지 포함해 할 일이 그대로 돌아옵니다.',
  'atRest.signIn': '로그인',
  'atRest.startFresh': '새로 시작',
  'atRest.recoveringTitle': '할 일을 되찾는 중…',
  'atRest.recoveringBody': '계정이 이 컴퓨터의 이전 사본을 열었습니다. Quorvane가 사본을 되돌려 놓은 뒤 자동으로 다시 불러옵니다.',
  'atRest.settingsTitle': '이 컴퓨터에서',
  'atRest.settingsOn': '암호화됨',
  'atRest.settingsOff': '암호화되지 않음',
  'atRest.settingsOnHint': '할 일과 설정은 시스템 키체인에 보관된 키로 암호화되어 이 컴퓨터에 저장됩니다.',
  'atRest.settingsNoKeychainHint': '사용할 수 있는 키체인이 없어 할 일이 이 컴퓨터에 암호화되지 않은 채 저장됩니다. 키링을 설치하거나 잠금을 해제한 뒤 Quorvane를 다시 시작하면 암호화됩니다.',
  'atRest.settingsFailedHint': '이 컴퓨터에서 할 일을 암호화하지 못해 당분간 암호화되지 않은 상태로 둡니다. Quorvane가 다음 시작 때 다시 시도합니다.',
  'atRest.exportNote': '내보낸 파일은 암호화되지 않습니다. 안전한 곳에 보관하거나 더 이상 필요 없으면 삭제하세요.',
  'atRest.wrongKeyTitle': '키체인의 키로 할 일을 열 수 없습니다',
  'atRest.wrongKeyBody':
    '키체인에 이 컴퓨터의 할 일을 암호화한 키와 다른 키가 들어 있습니다. 삭제된 것은 없습니다. 할 일은 이 컴퓨터에 따로 보관되어 있습니다. 올바른 키를 키체인에 다시 넣고 다시 시도를 선택하면 할 일이 돌아옵니다. 지금은 할 일 없이 계속할 수도 있으며, 올바른 키가 돌아올 때까지 따로 보관됩니다.',
  'atRest.continueWithout': '할 일 없이 계속',
  'atRest.keepFailedTitle': '아무것도 변경되지 않았습니다',
  'atRest.keepFailedBody': 'Quorvane가 이전 데이터의 사본을 파일로 저장하지 못해 아무것도 변경하거나 삭제하지 않았습니다. 디스크가 가득 찼을 수 있습니다. 공간을 확보한 뒤 다시 시도하세요.',
  'atRest.keptTitle': '따로 보관됨',
  'atRest.keptHint': '이 데이터 사본은 키체인의 키로 열리지 않습니다. Quorvane는 사본을 보관하고 시작할 때마다 열어 봅니다. 사본을 여는 키가 키체인에 돌아오면 데이터도 돌아옵니다.',
  'atRest.keptCopy': '{date} 사본, {size}',
} satisfies TranslationTable;
