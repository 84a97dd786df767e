// A storage account
targetScope = 'resourceGroup'

@description('The location of the resources')
param location string = resourceGroup().location
@minValue(1)
param count int = 2

var name = 'store${uniqueString(resourceGroup().id)}'

resource storage 'Microsoft.Storage/storageAccounts@2023-01-01' = [for i in range(0, count): {
  name: '${name}${i}'
  location: location
  sku: { name: 'Standard_LRS' }
  kind: 'StorageV2'
  properties: {
    supportsHttpsTrafficOnly: true
  }
}]

output ids array = [for i in range(0, count): storage[i].id]
